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

    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || die "These Debian packages are missing: ${missing[*]}
Installing them needs root, and sudo is not installed. As root, run
    apt-get update && apt-get install --no-install-recommends ${missing[*]}
or install sudo and add yourself to the group sudo; then start this again."
        sudo=(sudo)
    fi
    say "Installing missing packages (on a bare system this takes a minute or two): ${missing[*]}"
    # sudo asks for the password here, before its output goes to the log.
    [ ${#sudo[@]} -eq 0 ] || sudo -v || die "sudo did not allow it: install those packages as root, then start this again."
    # apt and dpkg say a great deal; it is shown only when something goes wrong.
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/tarvio-install.XXXXXX")
    if ! { "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"; } \
        >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        die "Installing the packages failed; apt's whole output is in $log."
    fi
    rm -f "$log"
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
