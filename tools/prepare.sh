# shellcheck shell=bash
# What the project's commands share. Source it; it leaves you in the project's folder.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

announce() {
    printf '\n== %s\n' "$*"
}

# packages_of SECTION... lists those sections of packages.txt.
packages_of() {
    awk -v wanted=" $* " '
        /^\[/ { listing = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        listing && /^[a-z0-9]/ { print $1 }' packages.txt
}

installed_packages() {
    dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'
}

apt_get() {
    local command=(env DEBIAN_FRONTEND=noninteractive apt-get --yes --quiet
        --option DPkg::Lock::Timeout=300 --option Acquire::Retries=3 "$@")
    if ((EUID == 0)); then
        "${command[@]}"
    else
        sudo "${command[@]}"
    fi
}

# install_packages SECTION... installs what is missing of those sections of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: taking what packages.txt lists to be installed." >&2
        return
    fi
    local missing
    mapfile -t missing < <(comm -23 <(packages_of "$@" | sort -u) <(installed_packages | sort -u))
    if ((${#missing[@]} > 0)); then
        announce "Installing ${missing[*]}"
        apt_get update || echo "Going on with the lists of packages that are at hand." >&2
        apt_get install --no-install-recommends "${missing[@]}"
    fi
}

# Installs what drives the browser. A Node.js that is not Debian's brings an npm of its own, and
# would be removed to make room for Debian's.
install_playwright() {
    install_packages browser
    command -v npm >/dev/null || install_packages npm
    npm --prefix tests/web ls >/dev/null 2>&1 || npm --prefix tests/web ci --no-audit --no-fund
}

# build PRESET [TARGET...] builds those targets, or else the preset's own.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level WARNING >/dev/null
    cmake --build --preset "$preset" ${1+--target "$@"}
}
