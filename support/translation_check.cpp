// The placeholder check of translation sources.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/translation_check.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace numvex {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Case-insensitive, so "%S" or "%X" count as a type letter the same as "%s" or "%x".
bool IsFormatType(char c) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::string_view("defgmnpsux").find(lower) != std::string_view::npos;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// "[-][width][.precision]type" from pos; the end of the placeholder, or npos when none stands there.
std::size_t FormatSpecEnd(std::string_view text, std::size_t pos) {
  // Traced for "%-10.2f" with pos just after the '%': '-' is skipped, then the digits "10", then
  // ".2", and 'f' ends it. "%.s" also passes, since the digits after '.' may be absent.
  if (pos < text.size() && text[pos] == '-') ++pos;
  pos = SkipDigits(text, pos);
  if (pos < text.size() && text[pos] == '.') pos = SkipDigits(text, pos + 1);
  return pos < text.size() && IsFormatType(text[pos]) ? pos + 1 : std::string_view::npos;
}

// The placeholder that starts at text[pos] == '%' and its length; empty when the '%' starts none.
std::string_view PlaceholderAt(std::string_view text, std::size_t pos) {
  // Tries three forms in order: "%<digits>:<spec>" by index, then a sequential spec, then Qt's
  // "%1" or "%L1". So "%1d" is a sequential placeholder of width 1, while "%1 " falls through to
  // Qt.
  const std::size_t digitsEnd = SkipDigits(text, pos + 1);
  if (digitsEnd > pos + 1 && digitsEnd < text.size() && text[digitsEnd] == ':') {
    const std::size_t end = FormatSpecEnd(text, digitsEnd + 1);
    // An index with a broken spec, as in "%1:", yields no placeholder; the other forms are not
    // tried.
    return end == std::string_view::npos ? std::string_view() : text.substr(pos, end - pos);
  }
  if (const std::size_t end = FormatSpecEnd(text, pos + 1); end != std::string_view::npos)
    return text.substr(pos, end - pos);
  const std::size_t qtStart = pos + 1 < text.size() && text[pos + 1] == 'L' ? pos + 2 : pos + 1;
  // Qt numbers take at most two digits: "%123" gives "%12", and the "3" stays plain text.
  const std::size_t qtEnd = std::min(SkipDigits(text, qtStart), qtStart + 2);
  return qtEnd > qtStart ? text.substr(pos, qtEnd - pos) : std::string_view();
}

// Arguments by index (the program's "%0:s" or Qt's "%1") may stand anywhere in a translation.
bool ByIndex(std::string_view placeholder) {
  // Qt's forms end in a digit, never in a type letter. "%1d" ends in 'd', so it counts as
  // sequential.
  return placeholder.find(':') != std::string_view::npos || !IsFormatType(placeholder.back());
}

// Sequential placeholders keep their order, because the arguments fill them in turn. Indexed ones
// are sorted, so "%1:s ... %0:s" matches "%0:s ... %1:s".
void Split(const std::vector<std::string>& all, std::vector<std::string>& ordered, std::vector<std::string>& indexed) {
  for (const std::string& placeholder : all) (ByIndex(placeholder) ? indexed : ordered).push_back(placeholder);
  std::sort(indexed.begin(), indexed.end());
}

std::string DecodeEntities(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An '&' counts as an entity only when some ';' follows it. The name is everything between the
    // two, and an unknown name is copied with its '&' and ';'.
    const std::size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
    if (semicolon == std::string_view::npos) {
      out += text[i];
      continue;
    }
    const std::string_view name = text.substr(i + 1, semicolon - i - 1);
    if (name == "lt")
      out += '<';
    else if (name == "gt")
      out += '>';
    else if (name == "amp")
      out += '&';
    else if (name == "quot")
      out += '"';
    else if (name == "apos")
      out += '\'';
    else if (name.starts_with('#')) {
      // "&#10;" is read as decimal, and "&#x41;" or "&#X41;" as hexadecimal.
      const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
      const unsigned long code = std::stoul(std::string(name.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10);
      // Entities of the ASCII range only occur in these files (control characters, quotes).
      out += static_cast<char>(code < 0x80 ? code : '?');
    } else {
      out += text.substr(i, semicolon - i + 1);
    }
    // The loop's ++i resumes right after the ';'.
    i = semicolon;
  }
  return out;
}

// The content of the first element <tag ...>content</tag> in text; attributes into attributes.
bool Element(std::string_view text, std::string_view tag, std::string& content, std::string* attributes = nullptr,
             std::size_t* after = nullptr) {
  std::string open(1, '<');
  open.append(tag);
  std::size_t start = text.find(open);
  // A match followed by a letter is a longer tag name, so looking for "<name" passes over
  // "<names".
  while (start != std::string_view::npos && start + open.size() < text.size() &&
         std::isalpha(static_cast<unsigned char>(text[start + open.size()])))
    start = text.find(open, start + 1);
  if (start == std::string_view::npos) return false;
  const std::size_t tagEnd = text.find('>', start);
  if (tagEnd == std::string_view::npos) throw std::runtime_error("unclosed " + open);
  // The attributes keep their leading blank, as in ' type="vanished"', which is enough for the
  // substring checks of ReadTsMessages.
  if (attributes) *attributes = std::string(text.substr(start + open.size(), tagEnd - start - open.size()));
  // A self-closing element such as "<translation/>" counts as present, with empty content.
  if (text[tagEnd - 1] == '/') {
    content.clear();
    if (after) *after = tagEnd + 1;
    return true;
  }
  std::string close = "</";
  close.append(tag).append(1, '>');
  // The content ends at the first closing tag after the opening one. The after parameter receives
  // the position just past that tag, for a caller that walks sibling elements.
  const std::size_t end = text.find(close, tagEnd);
  if (end == std::string_view::npos) throw std::runtime_error("missing " + close);
  content = std::string(text.substr(tagEnd + 1, end - tagEnd - 1));
  if (after) *after = end + close.size();
  return true;
}

void AddTranslations(std::string_view element, TTsMessage& message) {
  // A plain translation gives one entry, and a plural one gives an entry per numerusform. Empty
  // text, which is an untranslated form, adds nothing.
  if (element.find("<numerusform") == std::string_view::npos) {
    if (!element.empty()) message.Translations.push_back(DecodeEntities(element));
    return;
  }
  std::string form;
  std::size_t after = 0;
  while (Element(element, "numerusform", form, nullptr, &after)) {
    if (!form.empty()) message.Translations.push_back(DecodeEntities(form));
    // after is relative to the current slice, so the slice is advanced rather than searched again
    // from its start.
    element = element.substr(after);
  }
}

}  // namespace

std::vector<std::string> TextPlaceholders(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t pos = text.find('%'); pos != std::string_view::npos; pos = text.find('%', pos)) {
    // "%%" is a literal percent sign: "100%%, %d" yields only "%d".
    if (pos + 1 < text.size() && text[pos + 1] == '%') {
      pos += 2;
      continue;
    }
    const std::string_view placeholder = PlaceholderAt(text, pos);
    if (!placeholder.empty()) found.emplace_back(placeholder);
    // Steps at least one byte, so that a '%' that starts no placeholder is not found again.
    pos += std::max<std::size_t>(placeholder.size(), 1);
  }
  return found;
}

bool SamePlaceholders(std::string_view source, std::string_view translation) {
  std::vector<std::string> sourceOrdered, sourceIndexed, translationOrdered, translationIndexed;
  Split(TextPlaceholders(source), sourceOrdered, sourceIndexed);
  Split(TextPlaceholders(translation), translationOrdered, translationIndexed);
  return sourceOrdered == translationOrdered && sourceIndexed == translationIndexed;
}

std::vector<TTsMessage> ReadTsMessages(std::string_view xml) {
  if (xml.find("<TS") == std::string_view::npos) throw std::runtime_error("not a translation source (.ts) file");
  std::vector<TTsMessage> messages;
  std::string contextText;
  std::size_t afterContext = 0;
  std::string_view rest = xml;
  while (Element(rest, "context", contextText, nullptr, &afterContext)) {
    // The absolute offset of this "<context" in xml, found from how far rest has been advanced.
    const std::size_t contextOffset = static_cast<std::size_t>(rest.data() - xml.data()) + (rest.find("<context"));
    std::string name;
    Element(contextText, "name", name);
    std::string_view inner = contextText;
    std::string messageText, attributes;
    std::size_t afterMessage = 0;
    while (Element(inner, "message", messageText, &attributes, &afterMessage)) {
      // The message's place in the file, for the report: the context's content starts after "<context>".
      const std::size_t offset = contextOffset + std::string_view("<context>").size() +
                                 static_cast<std::size_t>(inner.data() - contextText.data()) + inner.find("<message");
      TTsMessage message{DecodeEntities(name), "", {}, 0};
      // Line numbers count from 1: the number of newlines before the "<message" tag, plus one.
      message.Line =
          1 + static_cast<int>(std::count(xml.begin(), xml.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
      std::string source, translation, translationAttributes;
      Element(messageText, "source", source);
      message.Source = DecodeEntities(source);
      // A message is kept only when it has a translation element not marked vanished or obsolete.
      // An unfinished or empty one is still kept, possibly with no Translations.
      if (Element(messageText, "translation", translation, &translationAttributes) &&
          translationAttributes.find("vanished") == std::string::npos &&
          translationAttributes.find("obsolete") == std::string::npos) {
        AddTranslations(translation, message);
        messages.push_back(std::move(message));
      }
      inner = inner.substr(afterMessage);
    }
    rest = rest.substr(afterContext);
  }
  return messages;
}

std::vector<std::string> CheckTsPlaceholders(std::string_view xml) {
  std::vector<std::string> problems;
  for (const TTsMessage& message : ReadTsMessages(xml)) {
    for (const std::string& translation : message.Translations) {
      if (!SamePlaceholders(message.Source, translation))
        problems.push_back("line " + std::to_string(message.Line) + ": " + message.Context + ": \"" + message.Source +
                           "\" -> \"" + translation + "\"");
    }
  }
  return problems;
}

}  // namespace numvex
