# Shared by ./play and ./check, which run it from the project's root.

say() { printf '==> %s\n' "$*" >&2; }

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not a Debian system: install the equivalents of packages.txt yourself"
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    install_missing_packages
    say "Building in $folder/ (the first time takes some minutes)"
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build --preset "$preset" --target "${@:-all}" >&2
}
