/*
 * Turns summed tax columns and the IBPT key into one line of text, appends it to a document's
 * fiscal message, puts a computed amount in place of a macro in that message, and tells whether
 * the loaded tax table has expired. The writing functions read their sums, test whether there is
 * anything to do, and only then update the same tx_msg_fisco column. Statements run in the
 * transaction the caller passes in; nothing here commits it.
 */
#include "fiscal/UnTributosAproximados.h"

#include "platform/db/Sql.h"

#include <QDate>

namespace fiscal {

using platform::db::exec;
using platform::db::open;
using platform::db::Rows;

namespace {

const QString kMacroSeisPorCento = QStringLiteral("<6%_do_produto>");

// An SQL sum over no rows is null, so a document without products or without services counts as
// zero and can still be added to the other sum.
Decimal somaTributos(const Rows& r, int coluna)
{
    return r.eof() || r[coluna].isNull() ? Decimal() : r[coluna].asDecimal();
}

}  // namespace

// A sum of zero or below is left out of the text. Federal 10 and state 5 give "Trib aprox: R$
// 10,00 FED, R$ 5,00 EST Fonte: IBPT " followed by the key.
QString MontaTextoTributosAproximados(Decimal federal, Decimal estadual, Decimal municipal, const QString& chaveIbpt)
{
    const Decimal zero;
    if (!(federal > zero) && !(estadual > zero) && !(municipal > zero))
        return QString();
    QString t = QStringLiteral("Trib aprox: R$ ");
    if (federal > zero)
        t += federal.toBrazilian(2, true) + QStringLiteral(" FED");
    if (estadual > zero) {
        // The separator depends on what is already in the text; the opening words contain neither
        // mark, so a first part gets no separator.
        if (t.contains(QLatin1String("FED")))
            t += QStringLiteral(", R$ ");
        t += estadual.toBrazilian(2, true) + QStringLiteral(" EST");
    }
    if (municipal > zero) {
        if (t.contains(QLatin1String("EST")) || t.contains(QLatin1String("FED")))
            t += QStringLiteral(" e ");
        t += municipal.toBrazilian(2, true) + QStringLiteral("MUN");
    }
    return t + QStringLiteral(" Fonte: IBPT ") + chaveIbpt;
}

void GeraTextoTributosAproximados(platform::db::Transaction& tr, int idNfComercio)
{
    const QString id = QStringLiteral("id");
    Rows p = open(tr,
                  QStringLiteral("select sum(vl_outros_tributos), sum(vl_outros_tributos_est) from mov_nf_comercio_item"
                                 " where id_nf_comercio = :id"),
                  {{id, idNfComercio}});
    Rows s = open(tr,
                  QStringLiteral("select sum(vl_outros_tributos), sum(vl_outros_tributos_est), sum(vl_outros_tributos_mun)"
                                 " from mov_nf_comercio_servico where id_nf_comercio = :id"),
                  {{id, idNfComercio}});
    Rows par = open(tr, QStringLiteral("select st_tag_vtottrib, cd_chave_ibpt from tab_parametro where id_parametro = 1"));
    // Product lines supply no municipal sum, so that figure comes from the services alone.
    const QString texto = MontaTextoTributosAproximados(somaTributos(p, 0) + somaTributos(s, 0),
                                                        somaTributos(p, 1) + somaTributos(s, 1), somaTributos(s, 2),
                                                        par.eof() ? QString() : par[1].asString().trimmed());
    // The end-of-rows test must come before par[0] is read; without a parameter row nothing is
    // written.
    if (texto.isEmpty() || par.eof() || par[0].asString() != QLatin1String("S"))
        return;
    const QString mensagem = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select tx_msg_fisco from mov_nf_comercio where id_nf_comercio = :id"), {{id, idNfComercio}},
        QString());
    exec(tr, QStringLiteral("update mov_nf_comercio set tx_msg_fisco = :texto where id_nf_comercio = :id"),
         {{QStringLiteral("texto"), mensagem + QStringLiteral(" ") + texto}, {id, idNfComercio}});
}

void PreencheMacroSeisPorCento(platform::db::Transaction& tr, int idNfComercio)
{
    const QString id = QStringLiteral("id");
    const QString padrao = QStringLiteral("%<6%_do_produto>%");
    Rows v = open(tr,
                  QStringLiteral("select (sum(a.vl_total) * 6) / 100 from mov_nf_comercio_item a"
                                 " inner join tab_regra_icms r on (r.id_regra_icms = a.id_regra_icms)"
                                 " where r.tx_msg_fisco like :padrao and a.id_nf_comercio = :id"),
                  {{QStringLiteral("padrao"), padrao}, {id, idNfComercio}});
    // The aggregate gives a row even when no line matches, so null is what shows that there is no
    // amount; the macro then stays in the message.
    if (v.eof() || v[0].isNull())
        return;
    const Decimal valor = v[0].asDecimal();
    Rows m = open(tr,
                  QStringLiteral("select tx_msg_fisco from mov_nf_comercio where id_nf_comercio = :id"
                                 " and tx_msg_fisco like :padrao"),
                  {{id, idNfComercio}, {QStringLiteral("padrao"), padrao}});
    if (m.eof())
        return;
    QString mensagem = m[0].asString();
    // Lines of 100 and 50 total 150, so the macro becomes 9,00; each occurrence in the message is
    // replaced.
    mensagem.replace(kMacroSeisPorCento, valor.rounded(2).toBrazilian(2, true));
    exec(tr, QStringLiteral("update mov_nf_comercio set tx_msg_fisco = :texto where id_nf_comercio = :id"),
         {{QStringLiteral("texto"), mensagem}, {id, idNfComercio}});
}

QString VerificaTabelaIBPT(platform::db::Transaction& tr, const QDate& hoje)
{
    Rows r = open(tr, QStringLiteral("select st_tag_vtottrib, dt_final_ibpt from tab_parametro where id_parametro = 1"));
    if (r.eof() || r[0].asString() != QLatin1String("S"))
        return QString();
    // The final day still counts as valid: the warning starts the day after dt_final_ibpt.
    if (!r[1].isNull() && hoje <= r[1].asDate())
        return QString();
    return QStringLiteral("A tabela de tributos do IBPT está desatualizada. Para regularizar, execute a rotina para"
                          " Atualizar Tabela de Impostos do IBPT, que está no menu Produtos / Tabelas Auxiliares");
}

}  // namespace fiscal
