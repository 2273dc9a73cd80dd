#pragma once

#include "engine/base/enum.h"

namespace tt {

class Font;

/// Title is the heavy face of headings and buttons; Figures, that of numbers and running text.
BOOST_DEFINE_ENUM_CLASS(Typeface, Title, Figures)

const Font& FontOf(Typeface typeface);

}  // namespace tt
