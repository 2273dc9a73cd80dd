# Saves written under one pair can only be read under the same pair.
set(SAVE_KEY "tooth-and-tremor-default-key-001" CACHE STRING "The key of the save files: 32 characters")
set(SAVE_IV "7d3a91c45e0b62f8a4d7183c96e52b0f" CACHE STRING "Their initialisation vector: 32 hexadecimal digits")

string(LENGTH "${SAVE_KEY}" key_length)
if(NOT key_length EQUAL 32)
    message(FATAL_ERROR "SAVE_KEY must be 32 characters (bytes) long, not ${key_length}")
endif()
string(LENGTH "${SAVE_IV}" iv_length)
if(NOT iv_length EQUAL 32 OR NOT SAVE_IV MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "SAVE_IV must be 32 hexadecimal digits")
endif()

# Gives one source file the macros SAVE_KEY_BYTES and SAVE_IV_BYTES, each a list of numbers.
function(use_save_cipher source)
    string(HEX "${SAVE_KEY}" key)
    string(REGEX REPLACE "(..)" "0x\\1," key "${key}")
    string(REGEX REPLACE "(..)" "0x\\1," iv "${SAVE_IV}")
    set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS "SAVE_KEY_BYTES=${key};SAVE_IV_BYTES=${iv}"
                                                     SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Gives one test file the pair as the texts TT_SAVE_KEY_HEX and TT_SAVE_IV_HEX, for the openssl command.
function(reveal_save_cipher source)
    string(HEX "${SAVE_KEY}" key)
    set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS
                                                     "TT_SAVE_KEY_HEX=\"${key}\";TT_SAVE_IV_HEX=\"${SAVE_IV}\"")
endfunction()
