#!/usr/bin/env bash
# check_package.sh BUILD_FOLDER SOURCE_FOLDER: makes the Debian package in a scratch folder and judges it as a Debian
# maintainer would: lintian finds no error or warning, no misspelling and no compiler's notes in the binaries; the
# package names the SQLCipher that it has linked in and recommends Qt's catalogues, which Qt's dialogs speak; a
# deployment's file is a configuration file under /etc; the desktop entry and the AppStream data are valid, every
# binary is linked with full RELRO and bind-now, and no path of the build machine is left in the installed files.
set -euo pipefail
build=$1 source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" && exit 1; }
package=$(echo "$scratch"/quelmo_*.deb)
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$package" >"$scratch/lintian.log" 2>&1 ||
    failed=true
grep -v 'running with root privileges' "$scratch/lintian.log" || true
[[ -z ${failed:-} ]]
if grep -E ': (spelling-error-in-binary|binary-has-unneeded-section) ' "$scratch/lintian.log"; then
    echo "Lintian finds the tags above." && exit 1
fi
dpkg-deb -f "$package" Static-Built-Using | grep -q '^sqlcipher (= ' ||
    { echo "Static-Built-Using does not name SQLCipher" && exit 1; }
dpkg-deb -f "$package" Recommends | grep -q 'qttranslations5-l10n' ||
    { echo "Recommends does not name Qt's catalogues" && exit 1; }
dpkg-deb -e "$package" "$scratch/control"
dpkg-deb -x "$package" "$scratch/root"
if [[ -e $scratch/root/etc/quelmo/deployment.ini ]]; then
    grep -qx /etc/quelmo/deployment.ini "$scratch/control/conffiles" ||
        { echo "/etc/quelmo/deployment.ini is no configuration file" && exit 1; }
fi
if [[ -e $scratch/root/usr/lib/quelmo/deployment.ini ]]; then
    echo "The deployment's file is in the program folder, where an upgrade overwrites it." && exit 1
fi
desktop-file-validate "$scratch"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/root/usr/share/metainfo/*.metainfo.xml
for file in $(find "$scratch/root" -type f); do
    file -b "$file" | grep -q '^ELF' || continue
    readelf -d "$file" | grep -q BIND_NOW && readelf -lW "$file" | grep -q GNU_RELRO ||
        { echo "${file#"$scratch/root"} lacks full RELRO" && exit 1; }
done
if grep -rlaF -e "$source/" -e "$build/" "$scratch/root"; then
    echo "These files name folders of the build machine." && exit 1
fi
echo "The package passes."
