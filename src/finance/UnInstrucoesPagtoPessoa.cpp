#include "finance/UnInstrucoesPagtoPessoa.h"

#include "platform/db/Sql.h"
#include "shared/UnWeb.h"

#include <QUrl>

using namespace platform::db;

namespace finance {

const char* const kAvisoLinkCopiado =
    "O conteúdo não é um endereço da internet (http ou https) e não será aberto. Ele foi copiado para a área de transferência.";

InstrucoesPagtoPessoa LeInstrucoesPagtoPessoa(Transaction& tr, int idPessoa)
{
    InstrucoesPagtoPessoa i;
    Rows r = open(tr,
                  QStringLiteral("select pe.tx_instrucoes_pagto, pe.nm_pesquisa, pe.ds_link_instrucao_pagto from cad_pessoa pe"
                                 " where pe.id_pessoa = :id"),
                  {{QStringLiteral("id"), idPessoa}});
    if (!r.eof()) {
        i.instrucoes = r["TX_INSTRUCOES_PAGTO"].asString();
        i.nomePesquisa = r["NM_PESQUISA"].asString();
        i.link = r["DS_LINK_INSTRUCAO_PAGTO"].asString();
    }
    return i;
}

void GravaInstrucoesPagtoPessoa(Transaction& tr, int idPessoa, const QString& instrucoes, const QString& link)
{
    exec(tr,
         QStringLiteral("update cad_pessoa pe set pe.tx_instrucoes_pagto = :texto, pe.ds_link_instrucao_pagto = :link"
                        " where pe.id_pessoa = :id"),
         {{QStringLiteral("texto"), instrucoes}, {QStringLiteral("link"), link}, {QStringLiteral("id"), idPessoa}});
}

QString AbreLinkInstrucao(const QString& link)
{
    const QString texto = link.trimmed();
    if (texto.isEmpty())
        return QString();
    const QUrl url(texto, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !url.host().isEmpty()) {
        if (shared::openDesktopUrl(url))
            return QString();
        shared::copyToClipboard(texto);
        return QStringLiteral("Não foi possível abrir o endereço. Ele foi copiado para a área de transferência.");
    }
    shared::copyToClipboard(texto);
    return QString::fromUtf8(kAvisoLinkCopiado);
}

}  // namespace finance
