#include "world/yaml_documents.h"

#include <yaml-cpp/eventhandler.h>

#include <cstring>
#include <sstream>

namespace qv::world {

namespace {

// Where the parser stood still.
struct NoProgress {
  YAML::Mark mark;
};

// A second value at the top level with no "---" before it, as in
// `"a" "b"`: the parser takes it for a document of its own.
struct UnmarkedDocument {
  YAML::Mark mark;
};

// Counts documents and keeps nothing else.
class DocumentCounter : public YAML::EventHandler {
 public:
  explicit DocumentCounter(const std::string& text) : text_(text) {}
  std::size_t count() const { return count_; }

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (count_ > 0 && (mark.pos == last_start_ || at_stray_token(mark))) throw NoProgress{mark};
    if (count_ > 0 && !starts_marker(mark)) throw UnmarkedDocument{mark};
    last_start_ = mark.pos;
    ++count_;
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
  void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
  void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t,
                const std::string&) override {}
  void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {}
  void OnSequenceEnd() override {}
  void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {}
  void OnMapEnd() override {}

 private:
  // A flow indicator where a document would start belongs to nothing.
  bool at_stray_token(const YAML::Mark& mark) const {
    const auto at = static_cast<std::size_t>(mark.pos);
    return mark.pos >= 0 && at < text_.size() && text_[at] != '\0' &&
           std::strchr(",]}", text_[at]) != nullptr;
  }
  // A document that "---" opens starts at the marker itself.
  bool starts_marker(const YAML::Mark& mark) const {
    return mark.pos >= 0 && text_.compare(static_cast<std::size_t>(mark.pos), 3, "---") == 0;
  }

  const std::string& text_;
  std::size_t count_ = 0;
  int last_start_ = 0;
};

std::string stray_token(const std::string& text, const YAML::Mark& mark) {
  const auto at = static_cast<std::size_t>(mark.pos);
  if (mark.pos < 0 || at >= text.size()) return "stray token outside any [ ] or { }";
  return std::string("stray '") + text[at] + "' outside any [ ] or { }";
}

}  // namespace

YamlDocuments read_yaml_documents(const std::string& text) {
  std::istringstream in(text);
  YAML::Parser parser(in);
  DocumentCounter counter(text);
  try {
    while (parser.HandleNextDocument(counter)) {
    }
  } catch (const NoProgress& stuck) {
    throw YAML::ParserException(stuck.mark, stray_token(text, stuck.mark));
  } catch (const UnmarkedDocument& second) {
    throw YAML::ParserException(second.mark,
                                "a second value at the top level, where a world file holds "
                                "one mapping");
  }
  YamlDocuments documents;
  documents.count = counter.count();
  if (documents.count > 0) documents.first = YAML::Load(text);
  return documents;
}

}  // namespace qv::world
