#pragma once
// A text read as TinyXML's parser would read it, before the parser gets it, for the
// two things it does at a cost beyond the text's size, and for the one reading of a
// text that a save could not give back. It reads an element's
// content by calling itself once per level, so a document nested a few thousand
// levels deep overflows the stack (and each level costs a walk up to the document);
// and it checks each attribute against every attribute before it on the same
// element, so thousands of attributes on one element take seconds.
//
// The walk reads markup exactly as that parser does (tags and their quoted or bare
// attribute values, end tags, comments, CDATA, declarations, other markup, and its
// character references, which may run to the next ";" over anything), so that no
// element it would open is missed. It ends where the parser would stop with an
// error, and as soon as the depth passes the limit; each byte is read a bounded
// number of times. The parser reads a character reference in an 8-bit document as
// the low byte of its number, so a reference to 0 becomes a NUL that cuts the text
// ("abc&#x0;def" reads as "abc") and one above 0xFF another byte: the walk notes
// the first of these where the parser decodes references into what the elements
// keep (texts and quoted attribute values; not comments, CDATA, declarations,
// other markup or bare values, which it takes as they stand).
#include <cstddef>
#include <vector>

namespace xmlscan {

// An attribute as it stands in the text: its name, and its value (between the
// quotes for a quoted one, references unread).
struct Attribute {
    size_t nameBegin, nameEnd, valueBegin, valueEnd;
    bool quoted;
};

// A start tag of many attributes: its element's number among the document's
// elements in document order (from 0), the stretch of the text its attributes take
// (from the first one's name to the last one's value and quote), and the attributes.
struct CrowdedTag {
    size_t element;
    size_t begin, end;
    std::vector<Attribute> attributes;
};

struct Reading {
    int depth = 0;                    // the deepest nesting reached; limit + 1 once past it
    // The start tags of more than `crowd` attributes, the last one possibly one the
    // parser fails on after them.
    std::vector<CrowdedTag> crowded;
    // The first reference to no byte: from its "&" to past its ";"; begin npos when
    // there is none.
    size_t unreadableBegin = static_cast<size_t>(-1), unreadableEnd = 0;
};

// Reads text (a C string, up to its NUL).
Reading Read(const char* text, int limit, size_t crowd);

// The deepest nesting of elements the parser reaches in text; limit + 1 once it
// passes limit.
int NestingDepth(const char* text, int limit);

}  // namespace xmlscan
