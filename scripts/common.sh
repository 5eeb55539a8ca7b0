# Shared by ./play and ./check, which run it from the repository's root.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }
die() { printf '%s\n' "$*" >&2; exit 1; }

# install_packages GROUP...: installs what is missing of those groups of scripts/packages.txt.
install_packages() {
    local missing=() sudo=() package
    command -v dpkg-query >/dev/null || { say "Not a Debian system: see scripts/packages.txt for what is needed."; return; }
    for package in $(awk -v groups=" $* " '/^#/ { next } /^\[/ { on = index(groups, " " substr($0, 2, length($0) - 2) " "); next } on' \
        scripts/packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# configure PRESET: sets build_dir.
configure() {
    build_dir=build/$1
    [ "$1" != release ] || build_dir=build
    [ -f "$build_dir/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    configure "$1"
    shift
    cmake --build "$build_dir" --parallel "${TARVIO_JOBS:-$(nproc)}" --target "${@:-all}"
}
