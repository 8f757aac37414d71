#!/bin/bash
# Installs the build into a temporary DESTDIR, as `make install` does (stripped), and runs the installed
# programs from another directory: they must find their libraries, help pages and examples in the
# installed tree alone, and no installed file names the build machine's folders. The desktop files are
# checked by the desktop's own tools and the package by lintian, where they are installed; the
# uninstall removes every file again, and the caches are refreshed after an install under a prefix.
# Usage: install_test.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zep_install_XXXXXX")
# cmake --install writes the build's install_manifest.txt, which `make uninstall` reads: the one of a
# real install is put back afterwards.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp -p "$manifest" "$tmp/manifest.saved"
restore() {
    if [ -f "$tmp/manifest.saved" ]; then cp -p "$tmp/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$tmp"
}
trap restore EXIT
# Release builds only: a debug or sanitizer build keeps source names in its assertions.
release=0
grep -Eq '^CMAKE_BUILD_TYPE:STRING=(Release|RelWithDebInfo|MinSizeRel)$' "$build/CMakeCache.txt" &&
    ! grep -q '^ZEP_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" && release=1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=/opt/zep-test
root=$tmp/root$prefix
# The private libraries' folder, below the multiarch one where the system has one.
libdir=lib/zepgraph
arch=$(gcc -print-multiarch 2>/dev/null)
[ -n "$arch" ] && libdir=lib/$arch/zepgraph
if ! DESTDIR=$tmp/root cmake --install "$build" --prefix "$prefix" --strip >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log"
    fail "cmake --install"
    exit 1
fi
# What this install put there, before the package build below writes a manifest of its own.
cp "$manifest" "$tmp/manifest.test"

for f in bin/zepgraph bin/zepbatch $libdir/libzepdll.so $libdir/libzepplatform.so \
    share/zepgraph/help/index.html share/zepgraph/help/en/index.html share/zepgraph/translations/zepgraph_en.qm \
    share/zepgraph/translations/zeplogic_en.qm \
    share/doc/zepgraph/examples/sample.zep share/doc/zepgraph/zepbatch.md \
    share/man/man1/zepgraph.1.gz share/man/man1/zepbatch.1.gz \
    share/doc/zepgraph/copyright share/doc/zepgraph/changelog.gz \
    share/applications/io.github.zepgraph.ZepGraph.desktop share/metainfo/io.github.zepgraph.ZepGraph.metainfo.xml \
    share/mime/packages/zepgraph.xml share/thumbnailers/zepgraph.thumbnailer \
    share/doc-base/zepgraph share/doc/zepgraph/html/index.html \
    share/icons/hicolor/scalable/apps/zepgraph.svg \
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
rules=$root/share/fontconfig/conf.avail/30-zepgraph-faces.conf
# The link names the rules where they lie once installed (absolute, as Debian wants from /etc to /usr).
[ -L "$link" ] && [ "$(readlink "$link")" = "$prefix/share/fontconfig/conf.avail/30-zepgraph-faces.conf" ] &&
    [ -s "$rules" ] || fail "the face aliases are not linked from etc/fonts/conf.d"
if command -v fc-match >/dev/null && [ -e /etc/fonts/fonts.conf ]; then
    cat >"$tmp/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <include>$rules</include>
</fontconfig>
EOF
    # fontconfig puts a family's name in the locale's language first (IPA明朝 under Japanese).
    with() { LC_ALL=C.UTF-8 FONTCONFIG_FILE=$tmp/fonts.conf fc-match -f '%{family[0]}' "$1" 2>"$tmp/fc.err"; }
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
        [ "$(with "$pattern")" = "$(LC_ALL=C.UTF-8 fc-match -f '%{family[0]}' "$pattern")" ] ||
            fail "the aliases change what '$pattern' gives"
    done
else
    echo "note: fc-match is not installed; the face aliases are not checked"
fi

if [ $release = 1 ]; then
    # No installed file carries a folder of the build machine (a fallback path, debugging information).
    found=$(grep -rlaF -e "$source_dir" -e "$build" "$tmp/root" 2>/dev/null)
    [ -z "$found" ] || fail "installed files name the build's folders: $found"
    for f in bin/zepgraph bin/zepbatch "$libdir/libzepdll.so"; do
        file -L "$root/$f" | grep -q 'not stripped' && fail "$f is not stripped"
    done
fi

# No library of the build tree may be reached: the installed programs run from another directory
# with nothing pointing back at the build.
cd "$tmp"
unset LD_LIBRARY_PATH
export QT_QPA_PLATFORM=offscreen
examples=$root/share/doc/zepgraph/examples
for lib in libzepplatform.so; do
    where=$(ldd "$root/bin/zepgraph" | awk -v l="$lib" '$1 == l { print $3 }')
    [ "$where" -ef "$root/$libdir/$lib" ] || fail "zepgraph takes $lib from '$where'"
done
where=$(ldd "$root/$libdir/libzepdll.so" | awk '$1 == "libzepplatform.so" { print $3 }')
[ "$where" -ef "$root/$libdir/libzepplatform.so" ] || fail "libzepdll.so takes libzepplatform.so from '$where'"

"$root/bin/zepbatch" "$examples/sample.zep" -o batch.png -o batch.pdf 2>batch.err || fail "zepbatch: $(cat batch.err)"
[ "$(head -c 4 batch.png | od -An -c | tr -d ' ')" = "211PNG" ] || fail "zepbatch wrote no PNG"
[ "$(head -c 5 batch.pdf)" = "%PDF-" ] || fail "zepbatch wrote no PDF"
"$root/bin/zepbatch" --yerr "$examples/damped.txt" -o - --format zep >batch.zep 2>batch.err ||
    fail "zepbatch to standard output: $(cat batch.err)"
[ "$(head -c 14 batch.zep)" = "ZEP GRAPH DATA" ] || fail "zepbatch -o - wrote no graph file"

"$root/bin/zepgraph" --render window.png "$examples/sample.zep" >render.out 2>render.err ||
    fail "zepgraph --render: $(cat render.err)"
[ "$(head -c 4 window.png | od -An -c | tr -d ' ')" = "211PNG" ] || fail "zepgraph drew no PNG"
# Every installed template reads as one and starts a graph.
templates=$(ls "$root"/share/zepgraph/templates/*.zep 2>/dev/null | wc -l)
[ "$templates" -ge 4 ] || fail "$templates templates installed"
for t in "$root"/share/zepgraph/templates/*.zep; do
    "$root/bin/zepbatch" --template "$t" "$examples/damped.txt" -o tmpl.png 2>tmpl.err ||
        fail "template $(basename "$t"): $(cat tmpl.err)"
done
# doc-base names the help pages where the package puts them.
for f in $(sed -n 's/^\(Index\|Files\): //p' "$root/share/doc-base/zepgraph"); do
    compgen -G "$root${f#/usr}" >/dev/null || fail "doc-base names $f, which is not installed"
done

# The thumbnailer entry's command line, as a file manager fills it in, run from the installed tree.
exec_line=$(sed -n 's/^Exec=//p' "$root/share/thumbnailers/zepgraph.thumbnailer")
exec_line=${exec_line//%s/128}
exec_line=${exec_line//%i/$examples/sample.zep}
exec_line=${exec_line//%o/$tmp/thumb.png}
read -r -a words <<<"$exec_line"
words[0]=$root/bin/${words[0]}
"${words[@]}" 2>thumb.err || fail "thumbnailer: $(cat thumb.err)"
dims=$(od -An -tx1 -j16 -N4 thumb.png 2>/dev/null | tr -d ' \n')
[ "$dims" = "$(printf '%08x' 128)" ] || fail "the thumbnail is not 128 pixels wide"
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
        LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/share/man/man1/$page.1.gz" 2>man.err >/dev/null || fail "man $page: $(cat man.err)"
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
            /usr/share/fontconfig/conf.avail/30-zepgraph-faces.conf ] ||
            fail "the package does not link the face aliases from /etc/fonts/conf.d"
        [ -s unpacked/usr/share/fontconfig/conf.avail/30-zepgraph-faces.conf ] ||
            fail "no face aliases in the package"
        if command -v lintian >/dev/null && [ $release = 1 ]; then
            # Neither errors nor warnings; a note of lintian about running as root is no finding.
            lintian --tag-display-limit 0 "$deb" >lintian.out 2>&1
            grep -E '^[EW]: ' lintian.out && fail "lintian has errors or warnings"
        elif [ $release = 1 ]; then
            echo "note: lintian is not installed; the package is not checked"
        fi
    else
        cat cpack.log
        fail "cpack"
    fi
else
    echo "note: dpkg-deb or dpkg-shlibdeps is not installed; the package is not built"
fi

# The uninstall takes away every file the install put there, and the program's own folders.
DESTDIR=$tmp/root bash "$source_dir/cmake/uninstall.sh" "$tmp/manifest.test" >uninstall.out 2>&1 || fail "uninstall: $(cat uninstall.out)"
[ -s "$tmp/manifest.test" ] || fail "the install wrote no manifest"
while IFS= read -r f || [ -n "$f" ]; do
    [ -e "$tmp/root$f" ] && fail "uninstall left $f"
done <"$tmp/manifest.test"
left=$(find "$tmp/root" -type d -name zepgraph | head -5)
[ -z "$left" ] || fail "uninstall left folders: $left"

# Installed under a prefix itself, the caches are built beside the files where the tools are there.
cache_prefix=$tmp/prefix
if cmake --install "$build" --prefix "$cache_prefix" >cache-install.log 2>&1; then
    bash "$source_dir/cmake/refresh_caches.sh" "$cache_prefix" >refresh.out 2>&1
    if command -v update-mime-database >/dev/null; then
        [ -s "$cache_prefix/share/mime/mime.cache" ] || fail "no MIME cache after the install"
    fi
    if command -v update-desktop-database >/dev/null; then
        [ -f "$cache_prefix/share/applications/mimeinfo.cache" ] || fail "no desktop cache after the install"
    fi
    if command -v gtk-update-icon-cache >/dev/null; then
        [ -s "$cache_prefix/share/icons/hicolor/icon-theme.cache" ] || fail "no icon cache after the install"
    fi
else
    fail "cmake --install under a prefix: $(cat cache-install.log)"
fi

[ $failures -eq 0 ] && echo "installed tree works"
exit $((failures > 0))
