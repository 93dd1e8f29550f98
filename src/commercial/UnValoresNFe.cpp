#include "commercial/UnValoresNFe.h"

#include "platform/db/Sql.h"
#include "shared/UnValorUnico.h"

using shared::columnById;
using shared::LeInteiro;
using shared::LeTexto;
using shared::sqlId;

QString RetornaContribuinteICMS(int idPessoa)
{
    return LeTexto(columnById("ct_contribuinte_icms", "cad_pessoa", "id_pessoa", idPessoa));
}

QString RetornaCategoriaPessoa(int idPessoa)
{
    return LeTexto(columnById("ct_categoria", "cad_pessoa", "id_pessoa", idPessoa));
}

QString MontarTextoFinalidadeMercadorias(int idNfComercio, platform::db::Transaction& tr)
{
    QString consumo, industria, revenda;
    int c = 0, i = 0, r = 0;
    for (platform::db::Rows it = platform::db::open(tr,
                                                    QStringLiteral("select no_item, ct_revendedor from mov_nf_comercio_item"
                                                                   " where id_nf_comercio = :id order by ct_revendedor"),
                                                    {{"id", idNfComercio}});
         !it.eof(); it.next()) {
        const QString item = it["no_item"].asString() + QStringLiteral(", ");
        const QString categoria = it["ct_revendedor"].asString().trimmed();
        if (categoria == QLatin1String("C")) {
            consumo += item;
            ++c;
        } else if (categoria == QLatin1String("I")) {
            industria += item;
            ++i;
        } else if (categoria == QLatin1String("R")) {
            revenda += item;
            ++r;
        }
    }
    const QString inicio = QStringLiteral("Conforme informado pelo comprador, estas mercadorias tem por finalidade ");
    QString texto;
    if (i < c && r < c) {
        texto = inicio + QStringLiteral("o Consumo Final. ");
        c = 0;
    } else if (r < i) {
        texto = inicio + QStringLiteral("a Industrialização. ");
        i = 0;
    } else {
        texto = inicio + QStringLiteral("a Revenda. ");
        r = 0;
    }
    const QString exceto = QStringLiteral("Exceto o(s) item(ns) ");
    if (c > 0)
        texto += exceto + consumo + QStringLiteral(" que tem por finalidade o Consumo Final. ");
    if (i > 0)
        texto += exceto + industria + QStringLiteral(" que tem por finalidade a Industrialização. ");
    if (r > 0)
        texto += exceto + revenda + QStringLiteral(" que tem por finalidade a Revenda. ");
    return texto;
}
