#!/usr/bin/env python3
"""The example graphs' outputs as the programs people open them with read them.

Usage: readers_test.py READER ZEPBATCH EXAMPLES_DIR FONTCONFIG_FILE
READER is poppler (pdftotext, pdffonts, pdfinfo), libreoffice (soffice) or inkscape. The labels of
each example graph must come out of our PDF, SVG, EMF and WMF as whole strings, in the program's own
fonts, at the size of the paper. Exits 77 (skipped) with a message when the reader is not installed.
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

SKIPPED = 77
EXAMPLES = ["sample", "arrhenius", "powerlaw", "spectrum"]
# The families the program draws its four faces (and their proportional twins) with.
OWN_FONTS = re.compile(r"^(IPAP?Mincho|IPAP?Gothic|LiberationSerif|LiberationSans)(-\w+)?$")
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
    drawings = soffice(tmp, "odg", pdfs + pictures, env)
    printed = soffice(tmp, "pdf", pictures, env)
    for name in EXAMPLES:
        graph = os.path.join(examples, name + ".zep")
        _, texts = frame_texts(os.path.join(drawings, name + ".odg"))
        expect_labels(texts, graph, f"LibreOffice's import of {name}.pdf")
        width, height, _, _ = paper_mm(os.path.join(tmp, name + ".svg"))
        for kind in ("emf", "wmf"):
            picture = f"{name}-{kind}"
            root, _ = frame_texts(os.path.join(drawings, picture + ".odg"))
            frames = root.findall(".//{urn:oasis:names:tc:opendocument:xmlns:drawing:1.0}frame")
            svg = "{urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0}"
            sizes = [(f.get(svg + "width"), f.get(svg + "height")) for f in frames]
            # A metafile's sizes are whole units of 1/576 inch (WMF) or 0.01 mm (EMF).
            def fits(size):
                cm = [float(v[:-2]) if v and v.endswith("cm") else -1 for v in size]
                return abs(cm[0] - width / 20) < 0.01 and abs(cm[1] - height / 20) < 0.01
            if not any(fits(size) for size in sizes):
                fail(f"LibreOffice opens {picture}.{kind} at {sizes}, not {width / 20} x {height / 20} cm")
            pdf = os.path.join(printed, picture + ".pdf")
            expect_own_fonts(pdf, f"LibreOffice's {picture}.{kind}")
            expect_labels(pdf_text(pdf), graph, f"LibreOffice's {picture}.{kind}")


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


def main():
    reader, zepbatch, examples, fontconfig = sys.argv[1:5]
    # fontconfig looks for a relative name among its own files.
    fontconfig = os.path.abspath(fontconfig)
    tools = {"poppler": ["pdftotext", "pdffonts", "pdfinfo"], "libreoffice": ["soffice", "pdftotext", "pdffonts"],
             "inkscape": ["inkscape"]}[reader]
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
            elif reader == "libreoffice":
                check_libreoffice(tmp, zepbatch, examples, env)
            else:
                check_inkscape(tmp, zepbatch, examples, env)
        except subprocess.CalledProcessError as e:
            fail(f"{' '.join(e.cmd)} failed: {e.stderr.decode(errors='replace')}")
        except subprocess.TimeoutExpired as e:
            fail(f"{' '.join(e.cmd)} took longer than {e.timeout} s")
    shutil.rmtree(env["HOME"], ignore_errors=True)
    if failures:
        return 1
    print(f"{reader}: the outputs of {len(EXAMPLES)} example graphs read right")
    return 0


if __name__ == "__main__":
    sys.exit(main())
