#!/usr/bin/env bash
# Checks the Debian package as a user gets it, one step per CTest test:
#   build     cpack makes tarvel_VERSION_ARCH.deb from the build folder's install rules
#   lint      lintian finds no error and no warning
#   contents  the control fields, exactly the expected files under /usr, every command named in
#             the description, the metadata and tarvel(1), and the desktop entries, metadata,
#             manual pages and changelog pass their own validators
#   run       extracted into a scratch root: the command answers --version, and the launcher,
#             started from an empty folder, opens the main window on the installed catalogue
# Usage: package_check.sh STEP BUILD_DIR WORK_DIR VERSION E2E_DIR [COMMAND...]
# The COMMANDs are the package's commands beside the window (packaging/commands.cmake).
set -euo pipefail
step=$1 build=$2 work=$3 version=$4 e2e=$5
shift 5
commands=("$@")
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
  [ -n "$(field Maintainer)" ] || fail "no Maintainer"
  # The project publishes no web page: a Homepage would point to somebody else's.
  [ -z "$(field Homepage)" ] || fail "Homepage: $(field Homepage)"
  depends=", $(field Depends),"
  for needed in fonts-wine libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    [[ $depends == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
  done

  dpkg-deb --contents "$deb"
  expected=(
    ./usr/bin/tarvel
    ./usr/libexec/tarvel/tarvel
    ./usr/share/applications/bg.tarvel.Tarvel.desktop
    ./usr/share/applications/bg.tarvel.Tarvel.Frame.desktop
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
  )
  for command in "${commands[@]}"; do
    expected+=("./usr/bin/$command" "./usr/share/man/man1/$command.1.gz")
  done
  actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
  wanted=$(printf '%s\n' "${expected[@]}" | sort -u)
  if [ "$actual" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$actual") >&2 || true
    fail "the package's files differ from the layout (< expected, > packaged)"
  fi

  root=$(extract)
  share=$root/usr/share
  metainfo=$share/metainfo/bg.tarvel.Tarvel.metainfo.xml
  # Whatever the package installs as a command, its description, the software centres and the
  # program's manual page tell of it (the launcher tarvel is the program itself).
  description=$(field Description)
  program_page=$(zcat "$share/man/man1/tarvel.1.gz")
  for binary in "$root"/usr/bin/*; do
    name=$(basename "$binary")
    [ "$name" != tarvel ] || continue
    [[ $description == *"  $name "* ]] || fail "the package's description does not list $name"
    grep -q "<binary>$name</binary>" "$metainfo" || fail "the metadata do not provide $name"
    grep -q "<li>$name: " "$metainfo" || fail "the metadata's description does not list $name"
    roff_name=${name//-/'\-'}
    grep -A1 -x '\.TP' <<<"$program_page" | grep -qxF ".BR $roff_name (1)" \
      || fail "tarvel(1) does not describe $name"
  done
  ! grep -q '<url' "$metainfo" || fail "the metadata give a web address"

  for entry in bg.tarvel.Tarvel bg.tarvel.Tarvel.Frame; do
    desktop-file-validate "$share/applications/$entry.desktop" \
      || fail "desktop-file-validate $entry"
  done
  # The frame window's entry starts the installed tarvel-frame's window, under its Bulgarian
  # name and the program's icon.
  frame_entry=$share/applications/bg.tarvel.Tarvel.Frame.desktop
  grep -qx 'Exec="/usr/bin/tarvel-frame" --window %f' "$frame_entry" \
    || fail "the frame entry's Exec: $(grep '^Exec=' "$frame_entry")"
  grep -qx 'Name\[bg\]=Tarvel — рамка' "$frame_entry" || fail "the frame entry's Name[bg]"
  grep -qx 'Icon=tarvel' "$frame_entry" || fail "the frame entry's icon"
  grep -q '^Comment\[bg\]=.' "$frame_entry" || fail "the frame entry has no Comment[bg]"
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
