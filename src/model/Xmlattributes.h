#pragma once
// Attributes given to TinyXML's elements without its search: the parser and
// SetAttribute look for an attribute of the same name through all of an element's
// attributes before adding one, so thousands of them on one element cost seconds.
// A start tag of many attributes is parsed without them, and they are added here
// afterwards, each read as the parser reads it; commands whose parameters are known
// to have distinct names are saved the same way.
#include <string>
#include <vector>

#include "Xmlscan.h"

class TiXmlDocument;
class TiXmlElement;

namespace xmlattributes {

// Adds the attribute at the end of the element's, without looking for one of the
// same name: the caller knows there is none.
void Append(TiXmlElement& element, const std::string& name, const std::string& value);

// The text without the attributes of the crowded tags (which stand in text in order).
std::string WithoutAttributes(const std::string& text, const std::vector<xmlscan::CrowdedTag>& crowded);

// Gives the parsed document's elements the attributes of the crowded tags, read
// from text as the parser reads them. A name that comes twice on one tag is refused
// as the parser refuses it: false with its error text.
bool Restore(TiXmlDocument& document, const std::string& text, const std::vector<xmlscan::CrowdedTag>& crowded,
             std::string& error);

}  // namespace xmlattributes
