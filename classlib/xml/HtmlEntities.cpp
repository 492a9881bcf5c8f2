#include "classlib/xml/HtmlEntities.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/parserInternals.h>

namespace cl {
namespace {

// Handed to the parser as a predefined entity, the kind whose text goes straight into the document
// (as &amp; does): nothing to expand, nothing the document owns. In attribute values libxml2 takes only
// the first byte of such a text; no attribute is ever read from a feed.
struct HtmlEntity {
  xmlEntity entity{};
  std::string name, text;
};

const xmlEntity* HtmlEntityNamed(const xmlChar* name) {
  const htmlEntityDesc* known = htmlEntityLookup(name);
  if (!known) return nullptr;
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<HtmlEntity>, std::less<>> made;
  const std::lock_guard<std::mutex> hold(lock);
  auto& slot = made[reinterpret_cast<const char*>(name)];
  if (!slot) {
    slot = std::make_unique<HtmlEntity>();
    slot->name = reinterpret_cast<const char*>(name);
    xmlChar utf8[8];
    const int length = xmlCopyCharMultiByte(utf8, static_cast<int>(known->value));
    slot->text.assign(reinterpret_cast<const char*>(utf8), static_cast<std::size_t>(length));
    xmlEntity& entity = slot->entity;
    entity.type = XML_ENTITY_DECL;
    entity.etype = XML_INTERNAL_PREDEFINED_ENTITY;
    entity.name = reinterpret_cast<const xmlChar*>(slot->name.c_str());
    entity.content = reinterpret_cast<xmlChar*>(slot->text.data());
    entity.orig = entity.content;
    entity.length = static_cast<int>(slot->text.size());
  }
  return &slot->entity;
}

}  // namespace

_xmlEntity* DeclaredOrHtmlEntity(void* context, const unsigned char* name) {
  if (xmlEntity* declared = xmlSAX2GetEntity(context, name)) return declared;
  return const_cast<xmlEntity*>(HtmlEntityNamed(name));
}

}  // namespace cl
