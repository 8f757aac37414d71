#!/bin/bash
# Installs the build into a temporary DESTDIR, as `make install` does, and runs the installed programs
# from another directory: they must find their libraries, help pages and examples in the installed
# tree alone. The desktop files are checked by the desktop's own tools where they are installed.
# Usage: install_test.sh BUILD_DIR
set -u
build=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zep_install_XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=/opt/zep-test
root=$tmp/root$prefix
if ! DESTDIR=$tmp/root cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log"
    fail "cmake --install"
    exit 1
fi

for f in bin/zepgraph bin/zepbatch lib/zepgraph/libzepdll.so lib/zepgraph/libzepplatform.so \
    share/zepgraph/help/index.html share/zepgraph/help/en/index.html share/zepgraph/translations/zepgraph_en.qm \
    share/zepgraph/translations/zeplogic_en.qm \
    share/doc/zepgraph/examples/sample.zep share/doc/zepgraph/zepbatch.md \
    share/man/man1/zepgraph.1 share/man/man1/zepbatch.1 \
    share/applications/io.github.zepgraph.ZepGraph.desktop share/metainfo/io.github.zepgraph.ZepGraph.metainfo.xml \
    share/mime/packages/zepgraph.xml share/icons/hicolor/scalable/apps/zepgraph.svg \
    share/icons/hicolor/scalable/mimetypes/application-x-zep-graph.svg; do
    [ -s "$root/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256 512; do
    for icon in apps/zepgraph mimetypes/application-x-zep-graph; do
        png=$root/share/icons/hicolor/${size}x$size/$icon.png
        # A PNG file states its width and height in its header, at bytes 16 to 23.
        dims=$(od -An -tx1 -j16 -N8 "$png" 2>/dev/null | tr -d ' \n')
        [ "$dims" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "icon $icon.png is not ${size}x$size"
    done
done

# The aliases of the Windows face names: linked from the directory of rules that the system's
# fontconfig reads, and read by it beside the system's rules, which stay as they were.
link=$tmp/root/etc/fonts/conf.d/30-zepgraph-faces.conf
[ -L "$link" ] && [ -s "$link" ] || fail "the face aliases are not linked from etc/fonts/conf.d"
if command -v fc-match >/dev/null && [ -e /etc/fonts/fonts.conf ]; then
    cat >"$tmp/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <include>$link</include>
</fontconfig>
EOF
    with() { FONTCONFIG_FILE=$tmp/fonts.conf fc-match -f '%{family[0]}' "$1" 2>"$tmp/fc.err"; }
    for pair in "ＭＳ 明朝=IPAMincho" "ＭＳ ゴシック=IPAGothic" "Times New Roman=Liberation Serif" \
        "Arial=Liberation Sans" "ＭＳ 明朝:bold=IPAMincho" "Arial:italic=Liberation Sans"; do
        face=${pair%%=*} family=${pair#*=}
        if [ -z "$(fc-list "$family" family)" ]; then
            echo "note: $family is not installed; $face is not checked"
            continue
        fi
        got=$(with "$face")
        [ "$got" = "$family" ] || fail "fc-match '$face' gives '$got', not $family"
        [ -s "$tmp/fc.err" ] && fail "fontconfig has something to say about the aliases: $(cat "$tmp/fc.err")"
    done
    for pattern in sans-serif serif monospace "DejaVu Sans" "Courier New" "Noto Sans CJK JP" Helvetica; do
        [ "$(with "$pattern")" = "$(fc-match -f '%{family[0]}' "$pattern")" ] ||
            fail "the aliases change what '$pattern' gives"
    done
else
    echo "note: fc-match is not installed; the face aliases are not checked"
fi

# No library of the build tree may be reached: the installed programs run from another directory
# with nothing pointing back at the build.
cd "$tmp"
unset LD_LIBRARY_PATH
export QT_QPA_PLATFORM=offscreen
examples=$root/share/doc/zepgraph/examples
for lib in libzepplatform.so; do
    where=$(ldd "$root/bin/zepgraph" | awk -v l="$lib" '$1 == l { print $3 }')
    [ "$where" -ef "$root/lib/zepgraph/$lib" ] || fail "zepgraph takes $lib from '$where'"
done
where=$(ldd "$root/lib/zepgraph/libzepdll.so" | awk '$1 == "libzepplatform.so" { print $3 }')
[ "$where" -ef "$root/lib/zepgraph/libzepplatform.so" ] || fail "libzepdll.so takes libzepplatform.so from '$where'"

"$root/bin/zepbatch" "$examples/sample.zep" -o batch.png -o batch.pdf 2>batch.err || fail "zepbatch: $(cat batch.err)"
[ "$(head -c 4 batch.png | od -An -c | tr -d ' ')" = "211PNG" ] || fail "zepbatch wrote no PNG"
[ "$(head -c 5 batch.pdf)" = "%PDF-" ] || fail "zepbatch wrote no PDF"
"$root/bin/zepbatch" --yerr "$examples/damped.txt" -o - --format zep >batch.zep 2>batch.err ||
    fail "zepbatch to standard output: $(cat batch.err)"
[ "$(head -c 14 batch.zep)" = "ZEP GRAPH DATA" ] || fail "zepbatch -o - wrote no graph file"

"$root/bin/zepgraph" --render window.png "$examples/sample.zep" >render.out 2>render.err ||
    fail "zepgraph --render: $(cat render.err)"
[ "$(head -c 4 window.png | od -An -c | tr -d ' ')" = "211PNG" ] || fail "zepgraph drew no PNG"
for prog in zepgraph zepbatch; do
    "$root/bin/$prog" --version | grep -q "^$prog (Zep-Graph) " || fail "$prog --version"
done

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/share/applications/io.github.zepgraph.ZepGraph.desktop" >validate.out 2>&1 ||
        fail "desktop-file-validate: $(cat validate.out)"
    grep -v ': hint: ' validate.out && fail "desktop-file-validate has something to say"
else
    echo "note: desktop-file-validate is not installed; the desktop file is not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/share/metainfo/io.github.zepgraph.ZepGraph.metainfo.xml" \
        >appstream.out 2>&1 || fail "appstreamcli validate: $(cat appstream.out)"
else
    echo "note: appstreamcli is not installed; the AppStream data are not validated"
fi
if command -v update-mime-database >/dev/null; then
    # The database is built in the temporary tree only; the glob and magic tables then hold ours.
    update-mime-database "$root/share/mime" >mime.out 2>&1 || fail "update-mime-database: $(cat mime.out)"
    grep -q 'application/x-zep-graph:\*\.zep$' "$root/share/mime/globs2" || fail "no glob *.zep"
    grep -q 'application/x-zep-graph:\*\.ZEP:cs$' "$root/share/mime/globs2" || fail "no glob *.ZEP"
    grep -aq 'ZEP GRAPH DATA' "$root/share/mime/magic" || fail "no magic ZEP GRAPH DATA"
else
    echo "note: update-mime-database is not installed; the file type is not checked"
fi
if command -v man >/dev/null; then
    for page in zepgraph zepbatch; do
        # The pages hold Japanese words, rendered in a UTF-8 locale that every system has.
        LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/share/man/man1/$page.1" 2>man.err >/dev/null || fail "man $page: $(cat man.err)"
        [ -s man.err ] && fail "man $page: $(cat man.err)"
    done
fi

# The Debian package of the same tree: its dependencies, and the programs unpacked from it.
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
    if cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >cpack.log 2>&1; then
        deb=$(ls "$tmp"/pkg/zepgraph_*.deb)
        depends=$(dpkg-deb -f "$deb" Depends)
        for dep in libqt6widgets6 libqt6printsupport6 fonts-ipafont-gothic fonts-ipafont-mincho \
            fonts-liberation2; do
            [[ "$depends" == *"$dep"* ]] || fail "the package does not depend on $dep: $depends"
        done
        # The SVG pages are written by the program's own writer.
        [[ "$depends" != *libqt6svg6* ]] || fail "the package depends on Qt Svg: $depends"
        dpkg-deb -x "$deb" unpacked
        unpacked/usr/bin/zepbatch unpacked/usr/share/doc/zepgraph/examples/sample.zep -o deb.svg 2>deb.err ||
            fail "zepbatch from the package: $(cat deb.err)"
        [ -e unpacked/usr/share/zepgraph/help/index.html ] || fail "no help pages in the package"
        [ "$(readlink unpacked/etc/fonts/conf.d/30-zepgraph-faces.conf)" = \
            ../../../usr/share/fontconfig/conf.avail/30-zepgraph-faces.conf ] ||
            fail "the package does not link the face aliases from /etc/fonts/conf.d"
        [ -s unpacked/usr/share/fontconfig/conf.avail/30-zepgraph-faces.conf ] ||
            fail "no face aliases in the package"
    else
        cat cpack.log
        fail "cpack"
    fi
else
    echo "note: dpkg-deb or dpkg-shlibdeps is not installed; the package is not built"
fi

[ $failures -eq 0 ] && echo "installed tree works"
exit $((failures > 0))
