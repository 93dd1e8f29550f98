#include "commercial/UnDevolucaoOrigem.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnManutencaoOperacao.h"
#include "commercial/UnSituacoesOperacao.h"
#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"

#include <QRegularExpression>
#include <array>

namespace commercial {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Savepoint;

namespace {

constexpr int kSlots = 5;

// The columns of commission slot k (1 to 5), from a fixed list.
QString colunaVendedor(int k) { return k == 1 ? QStringLiteral("ID_VENDEDOR") : QStringLiteral("ID_VENDEDOR%1").arg(k); }
QString colunaPercentual(int k) { return k == 1 ? QStringLiteral("PO_COMISSAO") : QStringLiteral("PO_COMISSAO%1").arg(k); }
QString colunaCredito(int k) { return k == 1 ? QStringLiteral("ST_CREDITO_FAT") : QStringLiteral("ST_CREDITO_FAT%1").arg(k); }

struct Comissionados {
    std::array<int, kSlots> vendedor{};
    std::array<Decimal, kSlots> percentual{};
};

Comissionados leComissionados(const Rows& r)
{
    Comissionados c;
    for (int k = 1; k <= kSlots; ++k) {
        c.vendedor[size_t(k - 1)] = r[colunaVendedor(k)].asInteger();
        c.percentual[size_t(k - 1)] = r[colunaPercentual(k)].asDecimal();
    }
    return c;
}

QString listaComissionados()
{
    QStringList c;
    for (int k = 1; k <= kSlots; ++k)
        c << colunaVendedor(k) << colunaPercentual(k);
    return c.join(QStringLiteral(", "));
}

QString nomeVendedor(platform::db::Transaction& tr, int id)
{
    return scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"), {{"id", id}},
                             QString());
}

}  // namespace

QString MarcaDevolucao(int idNfComercio, bool devolvido, int usuario)
{
    auto& tr = transacaoTelas();
    const Rows l = firstRow(tr,
                            QStringLiteral("select id_nat_operacao, id_nf_comercio_origem from mov_nf_comercio where "
                                           "id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (l.eof())
        return {};
    const int nat = l[0].asInteger();
    const int origem = l[1].asInteger();
    QString fase;
    {
        Savepoint ponto(tr);
        exec(tr,
             QStringLiteral("update mov_nf_comercio set st_devolvido = :d, st_calc_comissao = 'S' where id_nf_comercio = :id"),
             {{"d", devolvido ? QStringLiteral("S") : QStringLiteral("N")}, {"id", idNfComercio}});
        DefineCalculoComissaoDocumento(idNfComercio, tr);
        GravaLog(devolvido ? 6 : 7, idNfComercio, usuario, &tr);
        AtualizaFaseDocumento(devolvido ? -149 : -150, nat, idNfComercio, fase, tr);
        if (devolvido && origem != 0) {
            QString faseOrigem;
            AtualizaFaseDocumento(-156, nat, origem, faseOrigem, tr);
        }
        ponto.release();
    }
    tr.commitWork();
    return fase;
}

void VinculaCopiaOrigem(int idOrigem, int idCopia)
{
    auto& tr = transacaoTelas();
    const Rows l = firstRow(tr,
                            QStringLiteral("select copia.id_nat_operacao, tno.id_nat_oper_dup from mov_nf_comercio orig "
                                           "inner join mov_nf_comercio copia on copia.id_nf_comercio = :copia "
                                           "left join tab_nat_operacao tno on tno.id_nat_operacao = orig.id_nat_operacao "
                                           "where orig.id_nf_comercio = :orig"),
                            {{"orig", idOrigem}, {"copia", idCopia}});
    if (l.eof())
        return;
    const bool primeira = !l[1].isNull() && l[0].asInteger() == l[1].asInteger();
    exec(tr,
         primeira ? QStringLiteral("update mov_nf_comercio set id_doc_duplica1 = :copia where id_nf_comercio = :orig and "
                                   "coalesce(id_doc_duplica1, 0) = 0")
                  : QStringLiteral("update mov_nf_comercio set id_doc_duplica2 = :copia where id_nf_comercio = :orig and "
                                   "coalesce(id_doc_duplica2, 0) = 0"),
         {{"orig", idOrigem}, {"copia", idCopia}});
    tr.commitWork();
}

ReferenciaOrigem LeReferenciaOrigem(const QString& nossoPedido)
{
    ReferenciaOrigem r;
    const int espaco = nossoPedido.indexOf(QLatin1Char(' '));
    r.serie = espaco < 0 ? nossoPedido : nossoPedido.left(espaco);
    r.numero = espaco < 0 ? QString() : nossoPedido.mid(espaco + 1).trimmed();
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    r.valida = digitos.match(r.numero).hasMatch();
    return r;
}

void IncluiComissaoDocumentoOrigem(int idNfComercio, int usuario)
{
    auto& tr = transacaoTelas();
    const Rows doc = firstRow(tr,
                              QStringLiteral("select ") + listaComissionados()
                                  + QStringLiteral(", ds_nosso_pedido, dt_doc_origem, coalesce(vl_produtos, 0) - "
                                                   "coalesce(vl_desconto, 0) as vl_base from mov_nf_comercio where "
                                                   "id_nf_comercio = :id"),
                              {{"id", idNfComercio}});
    if (doc.eof())
        return;
    const ReferenciaOrigem ref = LeReferenciaOrigem(doc["DS_NOSSO_PEDIDO"].asString());
    Rows orig;
    if (ref.valida && !doc["DT_DOC_ORIGEM"].isNull())
        orig = firstRow(tr,
                        QStringLiteral("select ") + listaComissionados()
                            + QStringLiteral(", id_nf_comercio, coalesce(vl_produtos, 0) - coalesce(vl_desconto, 0) as "
                                             "vl_base_comissao, id_st_nf from mov_nf_comercio where ds_serie_nf = :serie "
                                             "and nr_nota_fiscal = :numero and dt_emissao = :data"),
                        {{"serie", ref.serie}, {"numero", ref.numero.toLongLong()}, {"data", doc["DT_DOC_ORIGEM"].asDate()}});
    if (orig.eof()) {
        platform::ui::showWarning(QStringLiteral("Não foi encontrado o documento de origem para a geração da comissão."));
        return;
    }
    const int origem = orig["ID_NF_COMERCIO"].asInteger();
    if (orig["ID_ST_NF"].asInteger() == 3 && ExcluiComissaoDocumento(origem, tr) == 0)
        DefineCalculoComissaoDocumento(origem, tr);
    tr.commitWork();

    const Decimal baseOrigem = orig["VL_BASE_COMISSAO"].asDecimal();
    const Decimal basePropria = doc["VL_BASE"].asDecimal();
    Comissionados destino = leComissionados(orig);
    const Comissionados proprios = leComissionados(doc);
    const Decimal cem = Decimal::fromInt64(100);
    // This document's commission as a percentage of the origin's base.
    auto percentualOrigem = [&](Decimal valor) {
        return baseOrigem > Decimal() ? (valor * cem / baseOrigem).rounded(2) : Decimal();
    };
    auto gravaPercentual = [&](int k, Decimal percentual) {
        exec(tr,
             QStringLiteral("update mov_nf_comercio set %1 = :po where id_nf_comercio = :orig").arg(colunaPercentual(k)),
             {{"po", platform::db::dec(percentual)}, {"orig", origem}});
        tr.commitWork();
    };

    for (int i = 1; i <= kSlots; ++i) {
        const int vendedor = proprios.vendedor[size_t(i - 1)];
        if (vendedor <= 0)
            continue;
        const Decimal valor = proprios.percentual[size_t(i - 1)] * basePropria / cem;
        int achado = 0, livre = 0;
        for (int k = 1; k <= kSlots; ++k) {
            const int v = destino.vendedor[size_t(k - 1)];
            if (v == vendedor && achado == 0)
                achado = k;
            if (v <= 0 && livre == 0)
                livre = k;
        }
        if (achado != 0) {
            platform::ui::showWarning(QStringLiteral("Já existe uma comissão para ") + nomeVendedor(tr, vendedor)
                                      + QStringLiteral(" no documento de origem. A comissão será recalculada considerando "
                                                       "apenas este documento."));
            if (baseOrigem > Decimal())
                gravaPercentual(achado, percentualOrigem(valor));
        } else if (livre != 0) {
            const Decimal percentual = percentualOrigem(valor);
            destino.vendedor[size_t(livre - 1)] = vendedor;
            if (percentual > Decimal()) {
                QString sql = QStringLiteral("update mov_nf_comercio set %1 = :po, %2 = :vendedor")
                                  .arg(colunaPercentual(livre), colunaVendedor(livre));
                if (livre >= 2)
                    sql += QStringLiteral(", ST_COMISSAO_AD%1 = 'S'").arg(livre);
                sql += QStringLiteral(", %1 = 'S' where id_nf_comercio = :orig").arg(colunaCredito(livre));
                exec(tr, sql, {{"po", platform::db::dec(percentual)}, {"vendedor", vendedor}, {"orig", origem}});
                tr.commitWork();
            }
        } else {
            platform::ui::showWarning(QStringLiteral("Todos os comissionados do documento de origem já foram preenchidos. "
                                                     "Não será calculada a comissão para ")
                                      + nomeVendedor(tr, vendedor) + QLatin1Char('.'));
        }
    }
    GravaLog(4, idNfComercio, usuario);
    platform::ui::showWarning(
        QStringLiteral("As Comissões deste documento foram incluídas no documento de origem indicado em Nossa Ref."));
}

}  // namespace commercial
