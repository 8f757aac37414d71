// The keys of the graph file's setting sections (*GRAPH, *YOUSHI, *OPTION, *BUBUNKAKUDAI): one table
// in file order, with each key's line text, its field, the values it takes and what it means. The
// graph file writes and reads these sections from it; zepbatch's --set and its manual use the same.
#pragma once
#include "model/document.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zl {

enum class KeySection { Graph, Youshi, Option, Bubun };

using ScalarRef = std::variant<float Document::*, int16_t Document::*>;

struct GraphKey {
    KeySection section;
    std::string name;   // "XScalemin", "Opval(10)", "Parte(4)": the key as --set takes it
    std::string prefix; // the line text before the value, CP932
    bool integer;       // an int field; otherwise a float32 one
    double low, high;   // the values the key takes
    std::string meaning;
    ScalarRef field{};              // Graph and Youshi keys
    int index = 0;                  // Opval (1..17) and Parte (0..15)
    int16_t Document::*scaleType{}; // Parte: the scale type of its axis, written only when 3

    double value(const Document& doc) const;
    // Stores v as the graph file reader stores a value read for this key.
    void store(Document& doc, double v) const;
};

// Every key, in file order.
const std::vector<GraphKey>& graphKeys();
// The key named so ("Opval( 10 )" and "Opval(10)" alike), or nullptr.
const GraphKey* findGraphKey(std::string_view name);
// The key of section Option or Bubun at an index, or nullptr.
const GraphKey* indexedGraphKey(KeySection section, int index);
const char* sectionHeader(KeySection section);

// A value given as text for the key: the graph file reader's numeric conversion, but the whole text
// must be one number, a whole one for an int key, within the key's values. On failure the error
// (English, one line, without the key) says what the key takes.
bool parseGraphKeyValue(const GraphKey& key, std::string_view text, double& value, std::string& error);

// The table as Markdown, for the zepbatch manual.
std::string graphKeysManual();

} // namespace zl
