#include "exchange/UnXmlCaptura.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace exchange {

ElementoXml::~ElementoXml()
{
    // The descendants are taken out one by one, each left without children
    // before it is destroyed, so no destructor reaches a second level.
    std::vector<std::unique_ptr<ElementoXml>> pendentes = std::move(filhos);
    while (!pendentes.empty()) {
        std::unique_ptr<ElementoXml> e = std::move(pendentes.back());
        pendentes.pop_back();
        for (auto& f : e->filhos)
            pendentes.push_back(std::move(f));
        e->filhos.clear();
    }
}

const ElementoXml* ElementoXml::filho(const QString& n) const
{
    for (const auto& f : filhos)
        if (f->nome == n)
            return f.get();
    return nullptr;
}

std::vector<const ElementoXml*> ElementoXml::filhosNomeados(const QString& n) const
{
    std::vector<const ElementoXml*> r;
    for (const auto& f : filhos)
        if (f->nome == n)
            r.push_back(f.get());
    return r;
}

QString ElementoXml::textoFilho(const QString& n) const
{
    const ElementoXml* f = filho(n);
    return f ? f->texto : QString();
}

QString ElementoXml::atributo(const QString& n) const
{
    for (const auto& [k, v] : atributos)
        if (k == n)
            return v;
    return QString();
}

const ElementoXml* NoXmlCaminho(const ElementoXml* e, const QString& caminho)
{
    for (const QString& passo : caminho.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!e)
            return nullptr;
        e = e->filho(passo);
    }
    return e;
}

QString TextoXml(const ElementoXml* e, const QString& caminho)
{
    const ElementoXml* n = NoXmlCaminho(e, caminho);
    return n ? n->texto : QString();
}

std::unique_ptr<ElementoXml> LeXml(const QByteArray& conteudo, QString* erro)
{
    QXmlStreamReader r(conteudo);
    r.setNamespaceProcessing(true);
    std::unique_ptr<ElementoXml> raiz;
    std::vector<ElementoXml*> pilha;
    int elementos = 0;
    auto falha = [&](const QString& motivo) {
        if (erro)
            *erro = motivo;
        return std::unique_ptr<ElementoXml>();
    };
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
            return falha(QStringLiteral("XML com declaração de tipo de documento (DTD) não é aceito"));
        case QXmlStreamReader::EntityReference:
            return falha(QStringLiteral("XML com referência a entidade não é aceito"));
        case QXmlStreamReader::StartElement: {
            if (int(pilha.size()) >= kProfundidadeMaximaXml)
                return falha(QStringLiteral("XML com elementos aninhados em mais de %1 níveis não é aceito (linha %2)")
                                 .arg(kProfundidadeMaximaXml)
                                 .arg(r.lineNumber()));
            if (++elementos > kElementosMaximosXml)
                return falha(QStringLiteral("XML com mais de %1 elementos não é aceito").arg(kElementosMaximosXml));
            auto e = std::make_unique<ElementoXml>();
            e->nome = r.name().toString();
            e->namespaceUri = r.namespaceUri().toString();
            for (const QXmlStreamAttribute& a : r.attributes())
                e->atributos.emplace_back(a.name().toString(), a.value().toString());
            ElementoXml* p = e.get();
            if (pilha.empty()) {
                if (raiz)
                    return falha(QStringLiteral("XML com mais de um elemento raiz"));
                raiz = std::move(e);
            } else {
                pilha.back()->filhos.push_back(std::move(e));
            }
            pilha.push_back(p);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!pilha.empty())
                pilha.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!pilha.empty())
                pilha.back()->texto += r.text();
            break;
        default:
            break;
        }
    }
    if (r.hasError())
        return falha(QStringLiteral("XML mal formado (linha %1, coluna %2): %3")
                         .arg(r.lineNumber())
                         .arg(r.columnNumber())
                         .arg(r.errorString()));
    if (!raiz)
        return falha(QStringLiteral("XML sem elemento raiz"));
    return raiz;
}

}  // namespace exchange
