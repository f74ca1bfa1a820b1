# shellcheck shell=bash
# Shared by the scripts beside it: moves to the project's root, installs packages, builds.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# LeakSanitizer's guess at a plug-in's thread-local storage is now and then wrong, and crashes it.
export ASAN_OPTIONS=intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp

program_packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-wqy-microhei libgif-dev
)

# Installs whichever of the program's Debian packages, and of those named, are missing.
install_packages() {
    local wanted=("${program_packages[@]}" "$@") missing=() as_root=() package

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Going on, but the equivalents of these Debian packages" \
            "are needed: ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -x installed >/dev/null || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_preset PRESET FOLDER: configures and builds one of CMakePresets.json's presets.
build_preset() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "$2"
}
