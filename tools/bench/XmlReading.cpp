// The XML loader on every file the game ships and on 8 MiB files a level
// pack or a damaged savegame could hold: how long the parse takes and what
// the parsed document holds of the heap.
#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tinyxml.h>
#include "Bench.h"
#include "app/FrameCosts.h"
#include "common/TempFolder.h"
#include "format/XmlLoad.h"

namespace bench {

namespace {

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The best of `runs` parses of `texts`, read by their declared encoding or
// a byte a character as levels are.
void row(const std::string& what, const std::vector<std::string>& texts, TiXmlEncoding encoding, int runs)
{
    size_t bytes = 0;
    for (const std::string& text : texts)
        bytes += text.size();
    double best = 1e30;
    size_t held = 0;
    int taken = 0;
    std::string why;
    for (int run = 0; run < runs; ++run) {
        std::vector<TiXmlDocument> docs(texts.size());
        const size_t before = heapInUse();
        const double start = steadySeconds();
        taken = 0;
        for (size_t i = 0; i < texts.size(); ++i)
            taken += tolvar::parseXmlText(texts[i], docs[i], why, encoding);
        best = std::min(best, steadySeconds() - start);
        held = heapInUse() - std::min(heapInUse(), before);
    }
    const std::string result = taken == static_cast<int>(texts.size()) ? "read"
                               : texts.size() == 1                    ? "refused: " + why
                                                                      : std::to_string(taken) + " read";
    std::printf("| %s | %.1f MiB | %s | %.3f s | %.1f MB |\n", what.c_str(), bytes / 1048576.0, result.c_str(), best,
                held / 1e6);
}

std::string times(size_t count, const std::string& unit)
{
    std::string text;
    text.reserve(count * unit.size());
    for (size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

}  // namespace

void xmlReading(const Options& options)
{
    const int runs = options.quick ? 1 : 3;
    std::printf("\n## Reading XML (best of %d)\n\n", runs);
    std::printf("| what | bytes | result | parse | the document holds |\n|---|---|---|---|---|\n");
    // The fonts' files are UTF-16, which the font reader reads itself.
    std::vector<std::string> shipped;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("Data")) {
        const std::string text = entry.path().extension() == ".xml" ? readTextFile(entry.path().string()) : "";
        if (!text.empty() && tolvar::unreadableByteOrderMark(text).empty())
            shipped.push_back(text);
    }
    row("the " + std::to_string(shipped.size()) + " XML files of Data", shipped, TIXML_DEFAULT_ENCODING, runs);
    const std::string example = readTextFile("Data/UserLevels/example.xml");
    row("the example level", {example}, TIXML_ENCODING_LEGACY, runs);
    // The example with `unit` as often as the size limit lets in, inside
    // its scene or after it.
    const size_t sceneAt = example.find("    </scene>");
    const auto filled = [&](const std::string& unit, bool after = false, size_t most = tolvar::MaxXmlFileBytes) {
        const std::string filler = times(std::min(most, (tolvar::MaxXmlFileBytes - example.size()) / unit.size()), unit);
        return after ? example + filler : std::string(example).insert(sceneAt, filler);
    };
    std::string savegame = "<user points=\"100\">";
    for (int id = 0; savegame.size() + 200 < tolvar::MaxXmlFileBytes; ++id)
        savegame += "<level id=\"" + std::to_string(id) + "\" note=\"" + std::string(80, 'p') + "\"/>";
    savegame += "</user>";
    row("a savegame of short records, filling the size limit", {savegame}, TIXML_DEFAULT_ENCODING, runs);
    const std::string v(16, 'v');
    // As many elements as the example leaves room for, each with two
    // attributes and a text, every string just long enough to be a block
    // of its own.
    row("the most of everything the bounds let through",
        {filled("<a b=\"" + v + "\" c=\"" + v + "\"/>" + v, false, tolvar::MaxXmlElements - 100)}, TIXML_ENCODING_LEGACY,
        runs);
    std::string attributes = "<a";
    for (int i = 0; i < 32; ++i)
        attributes += " a" + std::to_string(i) + "=\"\"";
    attributes += "/>";
    const struct {
        const char* what;
        std::string unit;
        bool after;
    } fillers[] = {
        {"texts and unknown markup, x<>", "x<>", false},
        {"unknown markup, <>", "<>", false},
        {"texts and comments, x<!---->", "x<!---->", false},
        {"comments, <!---->", "<!---->", false},
        {"instructions after the root, <?x?>", "<?x?>", true},
        {"elements of 32 attributes", attributes, false},
        {"empty elements, <a/>", "<a/>", false},
    };
    for (const auto& filler : fillers)
        row(std::string("a level of ") + filler.what, {filled(filler.unit, filler.after)}, TIXML_ENCODING_LEGACY,
            runs);
    // A zero byte inside a character, read as UTF-8, after a megabyte of text.
    for (int elements : {1000, 2000}) {
        row("1 MiB of text, EF 00 00, then " + std::to_string(elements) + " elements",
            {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>" + std::string(1 << 20, 't') + std::string("\xEF\0\0", 3)
             + times(elements, "<a/>") + "</r>"},
            TIXML_DEFAULT_ENCODING, runs);
    }
}

}  // namespace bench
