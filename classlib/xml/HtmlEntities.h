#pragma once
// Feeds often use HTML's named entities (&nbsp;, &eacute;) without declaring them. The parser looks
// entities up here: what the document declares comes first, then the HTML 4 names; any other name stays
// undefined and the document is not well formed.
struct _xmlEntity;

namespace cl {

// A parser's entity lookup (libxml2's getEntity); `context` is the parser context.
_xmlEntity* DeclaredOrHtmlEntity(void* context, const unsigned char* name);

}  // namespace cl
