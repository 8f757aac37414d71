#!/usr/bin/env python3
"""The example graphs' outputs as the programs people open them with read them.

Usage: readers_test.py READER ZEPBATCH EXAMPLES_DIR FONTCONFIG_FILE
READER is poppler (pdftotext, pdffonts, pdfinfo, pdftoppm), libreoffice (soffice) or inkscape. The
labels of each example graph must come out of our PDF, SVG, EMF and WMF as whole strings, in the
program's own fonts, at the size of the paper. The figures cut to their drawing with a legend (two
example graphs and a data file) must open at the size of the cut, drawn whole within its margin of
white, their labels and the legend's names whole. Exits 77 (skipped) with a message when the reader
is not installed.
FONTCONFIG_FILE is the build tree's font configuration with the program's face aliases.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET
import zlib

SKIPPED = 77
EXAMPLES = ["sample", "arrhenius", "powerlaw", "spectrum"]
# The families the program draws its four faces (and their proportional twins) with.
OWN_FONTS = re.compile(r"^(IPAP?Mincho|IPAP?Gothic|LiberationSerif|LiberationSans)(-\w+)?$")
# The figures cut to their drawing, each with a legend: the inputs (in examples/) and options.
FIGURES = [
    ("sample", ["sample.zep", "--legend", "bottom-right", "--name", "1:測定値 x"]),
    ("powerlaw", ["powerlaw.zep", "--legend", "bottom-right", "--name", "1:試料 A", "--name", "2:最小二乗 fit"]),
    ("damped", ["--yerr", "damped.txt", "--legend", "--name", "1:測定値 x (mm)"]),
]
CROP_MM = 2
# The cut metafile at half size, as グラフのコピー copies it at 50 %, so that it fits LibreOffice's page.
CUT_ZOOM = 0.5
# The resolution the cut outputs are looked at in.
LOOK_DPI = 150
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def run(args, timeout=120, env=None):
    return subprocess.run(args, capture_output=True, timeout=timeout, env=env, check=True).stdout.decode()


def norm(s):
    return " ".join(s.split())


def labels(graph):
    """The label texts of a graph file (Shift-JIS), as LabelName lines hold them."""
    with open(graph, "rb") as f:
        text = f.read().decode("cp932")
    return [m.group(1) for m in re.finditer(r"^LabelName\(\s*\d+\s*\)\s*:\S*\s*= (.*?)\r?$", text, re.M)]


def segments(label):
    """The runs of a label at one level: '^' raises and '_' lowers the character after it."""
    runs, level, i = [], None, 0
    while i < len(label):
        c, here = label[i], 0
        if c in "^_" and i + 1 < len(label):
            here, c = (1 if c == "^" else -1), label[i + 1]
            i += 1
        if runs and level == here:
            runs[-1] += c
        else:
            runs.append(c)
            level = here
        i += 1
    return [s for s in (norm(r) for r in runs) if s]


def expect_labels(texts, graph, where):
    """Every run of every label of the graph lies whole in one of the texts."""
    for label in labels(graph):
        for run in segments(label):
            if not any(run in norm(t) for t in texts):
                fail(f"{where}: '{run}' (of the label '{label}') does not come out whole; it reads {texts!r}")


def paper_mm(svg):
    root = open(svg, encoding="utf-8").read()
    m = re.search(r'<svg width="([\d.]+)mm" height="([\d.]+)mm" viewBox="0 0 ([\d.]+) ([\d.]+)"', root)
    return (float(m.group(1)), float(m.group(2)), float(m.group(3)), float(m.group(4))) if m else None


def pdf_fonts(pdf):
    """(name, embedded, subset) of every font of a PDF, as pdffonts lists them."""
    rows = run(["pdffonts", pdf]).splitlines()[2:]
    fonts = []
    for row in rows:
        cells = row.split()
        # name ... emb sub uni object generation
        fonts.append((cells[0], cells[-5], cells[-4]))
    return fonts


def expect_own_fonts(pdf, where):
    for name, _, _ in pdf_fonts(pdf):
        base = name.split("+", 1)[-1]
        if not OWN_FONTS.match(base):
            fail(f"{where}: drawn in {base}, not in one of the program's fonts")


def pdf_text(pdf):
    return [norm(" ".join(run(["pdftotext", "-raw", pdf, "-"]).splitlines()))]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def png_rows(path):
    """(width, height, bytes per pixel, rows) of an 8-bit PNG without interlacing, its rows unfiltered."""
    with open(path, "rb") as f:
        data = f.read()
    at, idat, head = 8, [], None
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            head = body
        elif kind == b"IDAT":
            idat.append(body)
        at += 12 + length
    width, height = int.from_bytes(head[0:4], "big"), int.from_bytes(head[4:8], "big")
    if head[8] != 8 or head[12] != 0:
        raise ValueError(f"{path}: not an 8-bit PNG without interlacing")
    bpp = {0: 1, 2: 3, 4: 2, 6: 4}[head[9]]
    raw, stride = zlib.decompress(b"".join(idat)), width * bpp
    rows, prev = [], bytes(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)]
        if kind == 0:
            row = line
        elif kind == 2:
            # Our writer's filter; a row like the one above is nothing but zeros.
            row = prev if not any(line) else bytes((a + b) & 255 for a, b in zip(line, prev))
        else:
            out = bytearray(line)
            for i in range(stride):
                left = out[i - bpp] if i >= bpp else 0
                up = prev[i]
                if kind == 1:
                    out[i] = (out[i] + left) & 255
                elif kind == 3:
                    out[i] = (out[i] + ((left + up) >> 1)) & 255
                else:
                    corner = prev[i - bpp] if i >= bpp else 0
                    pa, pb, pc = abs(up - corner), abs(left - corner), abs(left + up - 2 * corner)
                    out[i] = (out[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
            row = bytes(out)
        rows.append(row)
        prev = row
    return width, height, bpp, rows


def png_dpi(path):
    """The resolution a PNG states (pHYs in pixels per metre), 0 when it states none."""
    with open(path, "rb") as f:
        data = f.read()
    at = data.find(b"pHYs")
    return int.from_bytes(data[at + 4:at + 8], "big") * 0.0254 if at > 0 and data[at + 12] == 1 else 0


def pgm_rows(data):
    """(width, height, 1, rows) of a binary grey map, as pdftoppm -gray writes one."""
    fields, at = [], 2
    while len(fields) < 3:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(int(data[at:end]))
        at = end
    width, height = fields[0], fields[1]
    at += 1
    return width, height, 1, [data[at + y * width:at + (y + 1) * width] for y in range(height)]


def ink_gaps(picture):
    """The white between the ink's box and the left, top, right and bottom edges of a picture drawn on
    white, in pixels, and the box's size; nothing when nothing is drawn."""
    width, height, bpp, rows = picture
    white = b"\xff" * (width * bpp)
    inked = [y for y, row in enumerate(rows) if row != white]
    if not inked:
        return None
    left = min((width * bpp - len(rows[y].lstrip(b"\xff"))) // bpp for y in inked)
    right = min((width * bpp - len(rows[y].rstrip(b"\xff"))) // bpp for y in inked)
    gaps = {"left": left, "top": inked[0], "right": right, "bottom": height - 1 - inked[-1]}
    return gaps, (width - left - right, height - gaps["top"] - gaps["bottom"])


def margin_pixels(margin_mm, dpi):
    """The margin of a cut at dpi: its millimetres in whole pixels and a pixel more."""
    return round(margin_mm / 25.4 * dpi) + 1


def expect_tight(picture, dpi, margin_mm, where, slack=0):
    """The ink lies within the margin of every edge and touches none: the white between the ink's box
    and each edge is at most the margin and a pixel (and slack pixels more), and at least the margin less
    a pixel (the ink's edge shaded into the next pixel), which a glyph or a pen measured short, or one
    cut off, leaves less of."""
    found = ink_gaps(picture)
    if not found:
        fail(f"{where}: nothing is drawn")
        return
    most = margin_pixels(margin_mm, dpi) + slack
    least = max(1, margin_pixels(margin_mm, dpi) - 2)
    if any(gap < least or gap > most for gap in found[0].values()):
        fail(f"{where}: the white from the ink to the edges is {found[0]} pixels at {dpi:g} dpi, "
             f"not {least} to {most} (the margin of {margin_mm:g} mm and a pixel)")


def expect_size(got_mm, want_mm, where, tolerance=0.1):
    if any(abs(g - w) > tolerance for g, w in zip(got_mm, want_mm)):
        fail(f"{where} is {got_mm[0]:.3f} x {got_mm[1]:.3f} mm, not {want_mm[0]:.3f} x {want_mm[1]:.3f}")


def emf_frame_mm(emf):
    """The size an enhanced metafile's header states, its frame in hundredths of a millimetre."""
    with open(emf, "rb") as f:
        head = f.read(40)
    left, top, right, bottom = (int.from_bytes(head[k:k + 4], "little", signed=True) for k in range(24, 40, 4))
    return (right - left) / 100, (bottom - top) / 100


def make_figures(tmp, zepbatch, examples):
    """Each figure cut with its legend as PDF, SVG, PNG, EMF (at CUT_ZOOM) and graph file, and the
    paper it was cut from; the cut's size is the one its SVG states, the drawing at the page devices'
    resolution."""
    figures = []
    for name, options in FIGURES:
        args = [os.path.join(examples, a) if a.endswith((".zep", ".txt")) else a for a in options]
        base = os.path.join(tmp, name + "-cut")
        fig = {"name": name, "pdf": base + ".pdf", "svg": base + ".svg", "png": base + ".png",
               "emf": base + "-emf.emf", "zep": base + ".zep"}
        run([zepbatch] + args + ["--crop", str(CROP_MM), "--zoom", str(round(CUT_ZOOM * 100))] +
            [a for kind in ("pdf", "svg", "png", "emf", "zep") for a in ("-o", fig[kind])])
        sheet = base + "-sheet.svg"
        fig["sheet-png"] = base + "-sheet.png"
        run([zepbatch] + args + ["-o", sheet, "-o", fig["sheet-png"]])
        fig["paper"] = paper_mm(sheet)[:2]
        width, height, box_w, box_h = paper_mm(fig["svg"])
        fig["size"] = (width, height)
        if abs(box_w - width / 25.4 * 96) > 0.01 or abs(box_h - height / 25.4 * 96) > 0.01:
            fail(f"{name}-cut.svg: the view box {box_w} x {box_h} is not {width} x {height} mm at 96 px to the inch")
        expect_size(emf_frame_mm(fig["emf"]), (width * CUT_ZOOM, height * CUT_ZOOM),
                    f"the header of {name}-cut-emf.emf")
        # Clearly smaller than the paper: its empty margins are gone.
        if width > fig["paper"][0] - 10 or height > fig["paper"][1] - 10:
            fail(f"{name}-cut.svg is {width} x {height} mm, hardly less than the paper {fig['paper']}")
        figures.append(fig)
    return figures


def check_cut_poppler(tmp, zepbatch, examples):
    for fig in make_figures(tmp, zepbatch, examples):
        name, size = fig["name"] + "-cut", fig["size"]
        info = run(["pdfinfo", fig["pdf"]])
        m = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
        expect_size((float(m.group(1)) / 72 * 25.4, float(m.group(2)) / 72 * 25.4), size, f"pdfinfo: {name}.pdf")
        drawn = pgm_rows(subprocess.run(["pdftoppm", "-r", str(LOOK_DPI), "-gray", fig["pdf"]],
                                        capture_output=True, timeout=60, check=True).stdout)
        expect_size((drawn[0] / LOOK_DPI * 25.4, drawn[1] / LOOK_DPI * 25.4), size,
                    f"pdftoppm: {name}.pdf", 25.4 / LOOK_DPI)
        expect_tight(drawn, LOOK_DPI, CROP_MM, f"pdftoppm: {name}.pdf")
        expect_labels(pdf_text(fig["pdf"]), fig["zep"], f"pdftotext {name}.pdf")
        # The image is cut at its own resolution: the sheet's ink there with the margin on every side,
        # the raster's glyphs lying up to a pixel off their outlines (which the margin's pixel is for).
        picture, sheet, dpi = png_rows(fig["png"]), png_rows(fig["sheet-png"]), png_dpi(fig["png"])
        if abs(dpi - LOOK_DPI) > 0.05:
            fail(f"{name}.png states {dpi:g} dpi, not {LOOK_DPI}")
        cut_ink, sheet_ink = ink_gaps(picture), ink_gaps(sheet)
        if not cut_ink or not sheet_ink or cut_ink[1] != sheet_ink[1]:
            fail(f"{name}.png: its ink covers {cut_ink and cut_ink[1]} pixels, "
                 f"the sheet's {sheet_ink and sheet_ink[1]}")
        else:
            want = [ink + 2 * margin_pixels(CROP_MM, dpi) for ink in sheet_ink[1]]
            if abs(picture[0] - want[0]) > 2 or abs(picture[1] - want[1]) > 2:
                fail(f"{name}.png is {picture[0]} x {picture[1]} pixels, not the sheet's ink and the margin, {want}")
        expect_tight(picture, dpi, CROP_MM, f"{name}.png", slack=1)


def check_poppler(tmp, zepbatch, examples):
    for name in EXAMPLES:
        pdf = os.path.join(tmp, name + ".pdf")
        run([zepbatch, os.path.join(examples, name + ".zep"), "-o", pdf])
        for font, embedded, subset in pdf_fonts(pdf):
            if embedded != "yes" or subset != "yes" or not re.match(r"^[A-Z]{6}\+", font):
                fail(f"{name}.pdf: the font {font} is not an embedded subset with its tag")
        # Poppler tells of a broken cross-reference table or object on standard error, and mends it.
        checked = subprocess.run(["pdfinfo", pdf], capture_output=True, timeout=60, check=True)
        if checked.stderr:
            fail(f"{name}.pdf: pdfinfo reports: {checked.stderr.decode(errors='replace')}")
        info = checked.stdout.decode()
        if not re.search(rf"^Title:\s+{name}$", info, re.M) or not re.search(r"^Creator:\s+Zep-Graph$", info, re.M):
            fail(f"{name}.pdf: the document information lacks the title or the creator:\n{info}")
        expect_labels(pdf_text(pdf), os.path.join(examples, name + ".zep"), f"pdftotext {name}.pdf")


def frame_texts(odg):
    """The text of every frame and shape of a LibreOffice drawing, blanks as they stand."""
    ns = {"draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
          "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
    root = ET.fromstring(zipfile.ZipFile(odg).read("content.xml"))
    texts = []

    def text_of(e):
        out = e.text or ""
        for child in e:
            tag = child.tag.split("}")[1]
            if tag == "s":
                out += " " * int(child.get("{%s}c" % ns["text"], "1"))
            elif tag in ("tab", "line-break"):
                out += " "
            else:
                out += text_of(child)
            out += child.tail or ""
        return out

    for shape in list(root.iter("{%s}frame" % ns["draw"])) + list(root.iter("{%s}custom-shape" % ns["draw"])):
        texts.append(" ".join(text_of(p) for p in shape.iter("{%s}p" % ns["text"])))
    return root, [t for t in texts if t.strip()]


def soffice(tmp, target, files, env):
    profile = tempfile.mkdtemp(prefix="lo-profile-", dir=tmp)
    out = os.path.join(tmp, "lo-" + target)
    run(["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
         "--convert-to", target, "--outdir", out] + files, timeout=120, env=env)
    return out


def check_libreoffice(tmp, zepbatch, examples, env):
    pdfs, pictures = [], []
    for name in EXAMPLES:
        graph = os.path.join(examples, name + ".zep")
        run([zepbatch, graph, "-o", os.path.join(tmp, name + ".pdf"), "-o", os.path.join(tmp, name + ".svg")])
        # The pictures at half size, as グラフのコピー copies them at 50 %.
        run([zepbatch, "--zoom", "50", graph, "-o", os.path.join(tmp, name + "-emf.emf"),
             "-o", os.path.join(tmp, name + "-wmf.wmf")])
        pdfs.append(os.path.join(tmp, name + ".pdf"))
        pictures += [os.path.join(tmp, name + "-emf.emf"), os.path.join(tmp, name + "-wmf.wmf")]
    # The cut figures go through the same two conversions.
    figures = make_figures(tmp, zepbatch, examples)
    pdfs += [fig["pdf"] for fig in figures]
    pictures += [fig["emf"] for fig in figures]
    drawings = soffice(tmp, "odg", pdfs + pictures, env)
    printed = soffice(tmp, "pdf", pictures, env)
    for name in EXAMPLES:
        graph = os.path.join(examples, name + ".zep")
        _, texts = frame_texts(os.path.join(drawings, name + ".odg"))
        expect_labels(texts, graph, f"LibreOffice's import of {name}.pdf")
        width, height, _, _ = paper_mm(os.path.join(tmp, name + ".svg"))
        for kind in ("emf", "wmf"):
            picture = f"{name}-{kind}"
            expect_picture(drawings, printed, picture + "." + kind, (width / 2, height / 2), graph)
    for fig in figures:
        name = os.path.basename(fig["pdf"])
        drawing = os.path.join(drawings, os.path.splitext(name)[0] + ".odg")
        expect_size(page_mm(drawing), fig["size"], f"LibreOffice's page of {name}")
        expect_labels(frame_texts(drawing)[1], fig["zep"], f"LibreOffice's import of {name}")
        expect_picture(drawings, printed, os.path.basename(fig["emf"]),
                       (fig["size"][0] * CUT_ZOOM, fig["size"][1] * CUT_ZOOM), fig["zep"])


def cm(value):
    return float(value[:-2]) if value and value.endswith("cm") else -1


def page_mm(odg):
    """The size of the page of a LibreOffice drawing, as its master page's layout gives it."""
    ns = {"style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
          "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"}
    root = ET.fromstring(zipfile.ZipFile(odg).read("styles.xml"))
    master = root.find(".//style:master-page", ns)
    for layout in root.iterfind(".//style:page-layout", ns):
        if layout.get("{%s}name" % ns["style"]) == master.get("{%s}page-layout-name" % ns["style"]):
            props = layout.find("style:page-layout-properties", ns)
            return (cm(props.get("{%s}page-width" % ns["fo"])) * 10, cm(props.get("{%s}page-height" % ns["fo"])) * 10)
    return (-1, -1)


def expect_picture(drawings, printed, picture, size_mm, graph):
    """LibreOffice opens a metafile at its size (within 0.1 mm: a metafile's sizes are whole units of
    1/576 inch, WMF, or 0.01 mm, EMF) and prints its labels whole in the program's own fonts."""
    stem = os.path.splitext(picture)[0]
    root, _ = frame_texts(os.path.join(drawings, stem + ".odg"))
    frames = root.findall(".//{urn:oasis:names:tc:opendocument:xmlns:drawing:1.0}frame")
    svg = "{urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0}"
    sizes = [(f.get(svg + "width"), f.get(svg + "height")) for f in frames]
    if not any(abs(cm(w) - size_mm[0] / 10) < 0.01 and abs(cm(h) - size_mm[1] / 10) < 0.01 for w, h in sizes):
        fail(f"LibreOffice opens {picture} at {sizes}, not {size_mm[0] / 10:.3f} x {size_mm[1] / 10:.3f} cm")
    pdf = os.path.join(printed, stem + ".pdf")
    expect_own_fonts(pdf, f"LibreOffice's {picture}")
    expect_labels(pdf_text(pdf), graph, f"LibreOffice's {picture}")


def inkscape(args, env):
    run(["inkscape"] + args, timeout=60, env=env)


def check_inkscape(tmp, zepbatch, examples, env):
    for name in EXAMPLES:
        graph = os.path.join(examples, name + ".zep")
        svg, emf = os.path.join(tmp, name + ".svg"), os.path.join(tmp, name + ".emf")
        run([zepbatch, graph, "-o", svg])
        run([zepbatch, "--zoom", "50", graph, "-o", emf])
        width, height, box_w, box_h = paper_mm(svg)
        if abs(box_w - width / 25.4 * 96) > 0.01 or abs(box_h - height / 25.4 * 96) > 0.01:
            fail(f"{name}.svg: the view box {box_w} x {box_h} is not {width} x {height} mm at 96 px to the inch")
        for source, scale in ((svg, 1), (emf, 0.5)):
            png = source + ".png"
            inkscape([source, "--export-type=png", "--export-area-page", "--export-dpi=96",
                      "--export-filename=" + png], env)
            want = (round(width * scale / 25.4 * 96), round(height * scale / 25.4 * 96))
            got = png_size(png)
            if abs(got[0] - want[0]) > 1 or abs(got[1] - want[1]) > 1:
                fail(f"Inkscape opens {os.path.basename(source)} at {got[0]} x {got[1]} px, not {want[0]} x {want[1]}")
            if shutil.which("pdftotext"):
                pdf = source + ".pdf"
                inkscape([source, "--export-type=pdf", "--export-filename=" + pdf], env)
                expect_own_fonts(pdf, f"Inkscape's {os.path.basename(source)}")
                expect_labels(pdf_text(pdf), graph, f"Inkscape's {os.path.basename(source)}")


def check_cut_inkscape(tmp, zepbatch, examples, env):
    for fig in make_figures(tmp, zepbatch, examples):
        for source, scale in ((fig["svg"], 1), (fig["emf"], CUT_ZOOM)):
            where = f"Inkscape's {os.path.basename(source)}"
            png = source + ".png"
            inkscape([source, "--export-type=png", "--export-area-page", f"--export-dpi={LOOK_DPI}",
                      "--export-background=white", "--export-background-opacity=1",
                      "--export-png-color-mode=RGB_8", "--export-filename=" + png], env)
            picture = png_rows(png)
            size = (fig["size"][0] * scale, fig["size"][1] * scale)
            expect_size((picture[0] / LOOK_DPI * 25.4, picture[1] / LOOK_DPI * 25.4), size, where, 25.4 / LOOK_DPI)
            expect_tight(picture, LOOK_DPI, CROP_MM * scale, where)
            if shutil.which("pdftotext"):
                pdf = source + ".pdf"
                inkscape([source, "--export-type=pdf", "--export-filename=" + pdf], env)
                expect_own_fonts(pdf, where)
                expect_labels(pdf_text(pdf), fig["zep"], where)


def main():
    reader, zepbatch, examples, fontconfig = sys.argv[1:5]
    # fontconfig looks for a relative name among its own files.
    fontconfig = os.path.abspath(fontconfig)
    tools = {"poppler": ["pdftotext", "pdffonts", "pdfinfo", "pdftoppm"],
             "libreoffice": ["soffice", "pdftotext", "pdffonts"], "inkscape": ["inkscape"]}[reader]
    missing = [t for t in tools if not shutil.which(t)]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (make test installs them)")
        return SKIPPED
    env = dict(os.environ, FONTCONFIG_FILE=fontconfig, HOME=tempfile.mkdtemp(prefix="zep-readers-home-"))
    # The sanitizers' settings are for our programs, not for the readers.
    for key in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        env.pop(key, None)
    with tempfile.TemporaryDirectory(prefix="zep-readers-") as tmp:
        try:
            if reader == "poppler":
                check_poppler(tmp, zepbatch, examples)
                check_cut_poppler(tmp, zepbatch, examples)
            elif reader == "libreoffice":
                check_libreoffice(tmp, zepbatch, examples, env)
            else:
                check_inkscape(tmp, zepbatch, examples, env)
                check_cut_inkscape(tmp, zepbatch, examples, env)
        except subprocess.CalledProcessError as e:
            fail(f"{' '.join(e.cmd)} failed: {e.stderr.decode(errors='replace')}")
        except subprocess.TimeoutExpired as e:
            fail(f"{' '.join(e.cmd)} took longer than {e.timeout} s")
    shutil.rmtree(env["HOME"], ignore_errors=True)
    if failures:
        return 1
    print(f"{reader}: the outputs of {len(EXAMPLES)} example graphs and {len(FIGURES)} cut figures read right")
    return 0


if __name__ == "__main__":
    sys.exit(main())
