#pragma once
// How deep the XML parser would nest the elements of a text. TinyXML reads an
// element's content by calling itself once per level, so a document nested a few
// thousand levels deep overflows the stack, and each level also costs a walk up
// to the document; such a text has to be refused before it is parsed.
//
// The walk reads markup exactly as that parser does (tags and their quoted or bare
// attribute values, end tags, comments, CDATA, declarations, other markup, and its
// character references, which may run to the next ";" over anything), so that no
// element it would open is missed. It ends where the parser would stop with an
// error, and as soon as the depth passes limit; each byte is read a bounded number
// of times.

namespace xmldepth {

// The deepest nesting of elements the parser reaches in text (a C string, read
// up to its NUL); limit + 1 once it passes limit.
int NestingDepth(const char* text, int limit);

}  // namespace xmldepth
