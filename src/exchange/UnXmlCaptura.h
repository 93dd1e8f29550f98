#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

// The read-only XML tree the captures walk: elements by local name whatever
// their prefix, in the file's order, with their text and attributes. It is
// read with QXmlStreamReader; a document type declaration, an entity
// reference or a document that is not well-formed is refused, so nothing
// in the file is expanded or fetched. A document nested deeper than
// kProfundidadeMaximaXml or with more than kElementosMaximosXml elements is
// refused too: fiscal documents stay far below both, and the tree is freed
// level by level in a loop, not by one call per level.

namespace exchange {

inline constexpr int kProfundidadeMaximaXml = 64;
inline constexpr int kElementosMaximosXml = 250000;

struct ElementoXml {
    ElementoXml() = default;
    ElementoXml(const ElementoXml&) = delete;
    ElementoXml& operator=(const ElementoXml&) = delete;
    ~ElementoXml();

    QString nome;        // local name
    QString namespaceUri;
    QString texto;       // the element's own text
    std::vector<std::pair<QString, QString>> atributos;
    std::vector<std::unique_ptr<ElementoXml>> filhos;

    // The first child of that local name; nullptr when there is none.
    const ElementoXml* filho(const QString& nome) const;
    // The children of that local name, in order.
    std::vector<const ElementoXml*> filhosNomeados(const QString& nome) const;
    // The text of the first child of that name; empty when absent.
    QString textoFilho(const QString& nome) const;
    // The attribute of that local name; empty when absent.
    QString atributo(const QString& nome) const;
};

// The text of a child reached through a path of names ("ICMSTot/vNF");
// empty when any step is absent. `e` may be null.
QString TextoXml(const ElementoXml* e, const QString& caminho);
const ElementoXml* NoXmlCaminho(const ElementoXml* e, const QString& caminho);

// The document's root element; null with `erro` set when the text is not
// well-formed XML or declares a document type or entities.
std::unique_ptr<ElementoXml> LeXml(const QByteArray& conteudo, QString* erro);

}  // namespace exchange
