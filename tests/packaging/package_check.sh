#!/usr/bin/env bash
# Checks the Debian package as a user gets it, one step per CTest test:
#   build     cpack makes tarvel_VERSION_ARCH.deb from the build folder's install rules
#   lint      lintian finds no error and no warning
#   contents  the control fields, exactly the expected files under /usr, and the desktop entry,
#             metadata, manual pages and changelog pass their own validators
#   run       extracted into a scratch root: the command answers --version, and the launcher,
#             started from an empty folder, opens the main window on the installed catalogue
# Usage: package_check.sh STEP BUILD_DIR WORK_DIR VERSION [E2E_DIR]
set -euo pipefail
step=$1 build=$2 work=$3 version=$4 e2e=${5:-}
deb=$work/tarvel_${version}_$(dpkg --print-architecture).deb

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

extract() {
  local root=$work/root-$step
  rm -rf "$root"
  dpkg-deb -x "$deb" "$root"
  echo "$root"
}

case $step in
build)
  rm -rf "$work"
  mkdir -p "$work"
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work"
  [ -f "$deb" ] || fail "cpack did not make $deb"
  ;;

lint)
  status=0
  report=$(lintian --fail-on error,warning --tag-display-limit 0 --display-info "$deb" 2>&1) \
    || status=$?
  # Root is warned about; the package's own tags are what count.
  grep -v '^running with root privileges' <<<"$report" || true
  [ "$status" = 0 ] || fail "lintian reports errors or warnings (exit $status)"
  ;;

contents)
  dpkg-deb --info "$deb"
  field() { dpkg-deb --field "$deb" "$1"; }
  [ "$(field Package)" = tarvel ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
  [ "$(field Section)" = science ] || fail "Section: $(field Section)"
  [ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends: $(field Recommends)"
  [ -n "$(field Homepage)" ] && [ -n "$(field Maintainer)" ] || fail "no Homepage or Maintainer"
  depends=", $(field Depends),"
  for needed in fonts-wine libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    [[ $depends == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
  done

  dpkg-deb --contents "$deb"
  expected=(
    ./usr/bin/tarvel
    ./usr/libexec/tarvel/tarvel
    ./usr/share/applications/bg.tarvel.Tarvel.desktop
    ./usr/share/doc/tarvel/changelog.gz
    ./usr/share/doc/tarvel/copyright
    ./usr/share/icons/hicolor/16x16/apps/tarvel.png
    ./usr/share/icons/hicolor/32x32/apps/tarvel.png
    ./usr/share/icons/hicolor/48x48/apps/tarvel.png
    ./usr/share/icons/hicolor/scalable/apps/tarvel.svg
    ./usr/share/man/man1/tarvel.1.gz
    ./usr/share/metainfo/bg.tarvel.Tarvel.metainfo.xml
    ./usr/share/tarvel/data/database.xls
    ./usr/share/tarvel/data/n1.bmp
    ./usr/share/tarvel/data/n1a.bmp
    ./usr/share/tarvel/data/n2.bmp
    ./usr/share/tarvel/data/n2a.bmp
    ./usr/bin/tarvel-mu
    ./usr/share/man/man1/tarvel-mu.1.gz
    ./usr/bin/tarvel-frame
    ./usr/share/man/man1/tarvel-frame.1.gz
  )
  actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
  wanted=$(printf '%s\n' "${expected[@]}" | sort)
  if [ "$actual" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$actual") >&2 || true
    fail "the package's files differ from the layout (< expected, > packaged)"
  fi

  root=$(extract)
  share=$root/usr/share
  desktop-file-validate "$share/applications/bg.tarvel.Tarvel.desktop" \
    || fail "desktop-file-validate"
  metainfo=$share/metainfo/bg.tarvel.Tarvel.metainfo.xml
  report=$(appstreamcli validate --no-net "$metainfo") || fail "appstreamcli: $report"
  echo "$report"
  ! grep -Eq '^[EW]: ' <<<"$report" || fail "appstreamcli reports errors or warnings"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metadata"
  changelog_version=$(zcat "$share/doc/tarvel/changelog.gz" | dpkg-parsechangelog -l - -S Version)
  [ "$changelog_version" = "$version" ] || fail "the changelog's version is $changelog_version"
  for page in "$share"/man/man1/*.1.gz; do
    lexgrog "$page" || fail "no whatis line in $page"
    warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man reports for $page: $warnings"
  done
  ;;

run)
  root=$(extract)
  shown=$("$root/usr/bin/tarvel-mu" --version) || fail "tarvel-mu --version failed"
  echo "tarvel-mu --version: $shown"
  [[ $shown == *"$version"* ]] || fail "tarvel-mu --version does not say $version"
  shown=$("$root/usr/bin/tarvel-frame" --version) || fail "tarvel-frame --version failed"
  echo "tarvel-frame --version: $shown"
  [[ $shown == *"$version"* ]] || fail "tarvel-frame --version does not say $version"
  # Started from an empty folder, the launcher takes the installed catalogue; the
  # accessibility check reads it in the column's grid.
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
    "$e2e/accessibility.sh" "$root/usr/bin/tarvel"
  ;;

*)
  fail "unknown step $step"
  ;;
esac
