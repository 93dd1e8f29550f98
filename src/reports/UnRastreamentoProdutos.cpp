#include "reports/UnRastreamentoProdutos.h"

#include "shared/UnTexto.h"

namespace reports {

using platform::db::Rows;

QDate DataGarantia(const QDate& entrega, int diasGarantia)
{
    if (diasGarantia <= 0 || !entrega.isValid())
        return QDate();
    return entrega.addDays(diasGarantia);
}

std::vector<LinhaRastreamento> PesquisaNumeroSerie(platform::db::Transaction& tr, const QString& serie, ModoRastreamento modo,
                                                   int codusuario)
{
    QString sql = QStringLiteral(
        "select mc.id_nf_comercio, mc.dt_saida_entrada, tno.nm_natureza_interno, mcs.no_serie, pe.nm_pesquisa, mc.nr_nota_fiscal,"
        " mc.ds_serie_nf, mc.dt_entrega, mcs.ds_produto, mc.qt_dias_garantia"
        " from mov_nf_comercio mc"
        " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
        " inner join tmp_nat_operacao_usuario tmp on (tmp.id_nat_operacao = tno.id_nat_operacao and tmp.id_usuario = :usuario)"
        " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
        " inner join mov_nf_comercio_serie mcs on (mcs.id_nf_comercio = mc.id_nf_comercio)"
        " where 0 = 0");
    platform::db::Params p{{QStringLiteral("usuario"), codusuario}};
    const QString texto = serie.toUpper();
    if (texto.trimmed().isEmpty())
        sql += QStringLiteral(" and ((mcs.no_serie is not null) and (mcs.no_serie <> ''))");
    else if (modo == ModoRastreamento::Exata) {
        sql += QStringLiteral(" and mcs.no_serie = :serie");
        p.emplace_back(QStringLiteral("serie"), texto);
    } else {
        sql += QStringLiteral(" and mcs.no_serie like :serie escape '\\'");
        p.emplace_back(QStringLiteral("serie"), QLatin1Char('%') + EscapaLike(texto) + QLatin1Char('%'));
    }
    sql += QStringLiteral(" order by mc.dt_saida_entrada, mc.id_nf_comercio, mcs.id_nf_comercio_serie");
    std::vector<LinhaRastreamento> r;
    for (Rows q = platform::db::open(tr, sql, p); q; q.next()) {
        LinhaRastreamento l;
        l.idNfComercio = q[0].asInteger();
        l.saidaEntrada = q[1].isNull() ? QDate() : q[1].asDate();
        l.natureza = q[2].asString().trimmed();
        l.serie = q[3].asString();
        l.pessoa = q[4].asString().trimmed();
        l.numero = q[5].asInteger();
        l.serieNf = q[6].asString().trimmed();
        l.entrega = q[7].isNull() ? QDate() : q[7].asDate();
        l.produto = q[8].asString().trimmed();
        l.diasGarantia = q[9].asInteger();
        l.garantia = DataGarantia(l.entrega, l.diasGarantia);
        r.push_back(std::move(l));
    }
    return r;
}

}  // namespace reports
