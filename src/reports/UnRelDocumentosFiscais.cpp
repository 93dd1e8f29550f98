#include "reports/UnRelDocumentosFiscais.h"

#include "platform/db/Connection.h"
#include "platform/db/Sql.h"

#include <QHash>

#include <algorithm>

namespace reports::fiscais {

using platform::db::Params;
using platform::db::Rows;

bool CfopValido(const QString& cfop)
{
    if (cfop.size() != 4)
        return false;
    for (QChar c : cfop)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool ExisteCfop(platform::db::Transaction& tr, const QString& cfop)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select count(*) from tab_nat_operacao where cd_cfop = :cfop"),
                                       {{QStringLiteral("cfop"), cfop}}, 0)
           != 0;
}

namespace {

// The filter shared by the documents and the summaries, with its parameters.
QString filtroSintegra(const OpcoesDocumentosSintegra& op, Params& p)
{
    p.emplace_back(QStringLiteral("inicio"), op.inicio);
    p.emplace_back(QStringLiteral("fim"), op.fim);
    p.emplace_back(QStringLiteral("empresa"), op.idEmpresa);
    QString f = op.cupomFiscal ? QStringLiteral(" and mc.id_modelo_doc_fiscal in (1,2,6,7,8,21,22,55,33,34,35)")
                               : QStringLiteral(" and mc.id_modelo_doc_fiscal in (1,2,4,6,7,8,21,22,55)");
    if (!op.cfop.isEmpty()) {
        f += QStringLiteral(" and tno.cd_cfop = :cfop");
        p.emplace_back(QStringLiteral("cfop"), op.cfop);
    }
    if (op.apenasVendas)
        f += QStringLiteral(" and tno.st_estat_venda = 'S'");
    if (!op.estado.isEmpty()) {
        f += QStringLiteral(" and mc.sg_estado = :estado");
        p.emplace_back(QStringLiteral("estado"), op.estado);
    }
    return f;
}

const QString kCondicaoSintegra = QStringLiteral(
    " mc.dt_sintegra between :inicio and :fim and mc.st_gerar_sintegra = 'S' and mc.id_empresa = :empresa");

std::array<platform::Decimal, 7> valores(const Rows& r, int desde)
{
    std::array<platform::Decimal, 7> v{};
    for (int i = 0; i < 7; ++i)
        v[size_t(i)] = r[desde + i].asDecimal();
    return v;
}

}  // namespace

std::vector<DocumentoSintegra> LeDocumentosSintegra(platform::db::Transaction& tr, const OpcoesDocumentosSintegra& op, bool impostos)
{
    Params p;
    const QString filtro = filtroSintegra(op, p);
    static const QString ordens[] = {
        QStringLiteral(" order by mc.dt_sintegra, mc.ds_serie_nf, mc.nr_nota_fiscal"),
        QStringLiteral(" order by mc.nr_nota_fiscal, mc.ds_serie_nf"),
        QStringLiteral(" order by tno.cd_cfop, mc.ds_serie_nf, mc.nr_nota_fiscal"),
    };
    const QString sql =
        QStringLiteral("select mc.id_nf_comercio, mc.dt_sintegra, mc.ds_serie_nf, mc.nr_nota_fiscal, tno.cd_cfop, mc.vl_total_nf,"
                       " pe.no_cnpj_cpf, pe.no_ie_rg, mc.sg_estado, fn.nm_st_nf, mc.no_nsu, mc.hr_impressao, tno.st_nfe_denegada,"
                       " mc.id_st_nf"
                       " from mov_nf_comercio mc"
                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
                       " inner join tab_cidade tc on (tc.id_cidade = mc.id_cidade)"
                       " inner join fix_st_nf fn on (fn.id_st_nf = mc.id_st_nf)"
                       " where")
        + kCondicaoSintegra + QStringLiteral(" and mc.id_st_nf in (3,4,5)") + filtro + ordens[std::clamp(op.ordenacao, 0, 2)];
    std::vector<DocumentoSintegra> docs;
    QHash<int, size_t> porId;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next()) {
        DocumentoSintegra d;
        d.idNfComercio = r[0].asInteger();
        d.dtSintegra = r[1].asDate();
        d.serie = r[2].asString();
        d.numero = r[3].asInteger();
        d.cfop = r[4].asString();
        d.vlTotal = r[5].asDecimal();
        d.cnpjCpf = r[6].asString();
        d.ieRg = r[7].asString();
        d.uf = r[8].asString();
        d.denegada = r[12].asString() == QLatin1String("S");
        d.situacao = d.denegada ? QStringLiteral("DENEGADA") : r[9].asString();
        d.nsu = r[10].asString();
        d.hora = r[11].isNull() ? QTime() : r[11].asDateTime().time();
        d.idSituacao = r[13].asInteger();
        porId.insert(d.idNfComercio, docs.size());
        docs.push_back(std::move(d));
    }
    if (impostos && !docs.empty()) {
        Params pi;
        const QString filtroItens = filtroSintegra(op, pi);
        const QString sqlImpostos =
            QStringLiteral("select mci.id_nf_comercio, mci.cd_cfop, sum(mci.vl_total), sum(mci.vl_base_total_icms), sum(mci.vl_icms),"
                           " sum(mci.vl_base_icms_subst), sum(mci.vl_icms_subst), sum(mci.vl_base_ipi), sum(mci.vl_ipi)"
                           " from mov_nf_comercio_item mci"
                           " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                           " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                           " where")
            + kCondicaoSintegra + QStringLiteral(" and mc.id_st_nf in (3,4,5)") + filtroItens
            + QStringLiteral(" group by mci.id_nf_comercio, mci.cd_cfop order by mci.id_nf_comercio, mci.cd_cfop");
        for (Rows r = platform::db::stream(tr, sqlImpostos, pi); !r.eof(); r.next()) {
            const auto it = porId.constFind(r[0].asInteger());
            if (it != porId.cend())
                docs[*it].impostos.push_back({r[1].asString(), valores(r, 2)});
        }
    }
    return docs;
}

std::vector<ResumoSintegra> LeResumoSintegra(platform::db::Transaction& tr, const OpcoesDocumentosSintegra& op, bool porEstado)
{
    Params p;
    const QString filtro = filtroSintegra(op, p);
    const QString chave = porEstado ? QStringLiteral("tc.sg_estado") : QStringLiteral("mci.cd_cfop");
    const QString sql =
        QStringLiteral("select (case when mc.id_tp_mov_estoque in (1,3,5) then 1 else 2 end) as tipo_movimento, %1,"
                       " sum(mci.vl_total_ajustado * mc.vl_fator_sintegra), sum(mci.vl_base_total_icms * mc.vl_fator_sintegra),"
                       " sum(mci.vl_icms * mc.vl_fator_sintegra), sum(mci.vl_base_icms_subst * mc.vl_fator_sintegra),"
                       " sum(mci.vl_icms_subst * mc.vl_fator_sintegra), sum(mci.vl_base_ipi * mc.vl_fator_sintegra),"
                       " sum(mci.vl_ipi * mc.vl_fator_sintegra)"
                       " from mov_nf_comercio_item mci"
                       " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " left join tab_cidade tc on (tc.id_cidade = mc.id_cidade)"
                       " where")
            .arg(chave)
        + kCondicaoSintegra
        + QStringLiteral(" and ((tno.st_nfe_denegada <> 'S') or (tno.st_nfe_denegada is null)) and mc.id_st_nf in (3,5)") + filtro
        + QStringLiteral(" group by 1, %1 order by 1, %1").arg(chave);
    std::vector<ResumoSintegra> linhas;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next())
        linhas.push_back({r[0].asInteger(), r[1].asString(), valores(r, 2)});
    return linhas;
}

std::vector<ConhecimentoSped> LeConhecimentosSped(platform::db::Transaction& tr, int idEmpresa, const QDate& inicio, const QDate& fim)
{
    Params p{{QStringLiteral("inicio"), inicio}, {QStringLiteral("fim"), fim}};
    QString sql = QStringLiteral(
        "select mct.id_c_transporte, mct.dt_aquisicao_prestacao, mct.ds_serie_ct, mct.no_ct, tno.cd_cfop, mct.vl_servico,"
        " tno.id_tp_mov_estoque, mct.id_destinatario, mct.id_remetente, mct.id_transportadora, ftf.ds_tp_frete"
        " from mov_c_transporte mct"
        " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mct.id_nat_operacao)"
        " left join fix_tp_frete ftf on (ftf.id_tp_frete = mct.id_tp_frete)"
        " where mct.dt_aquisicao_prestacao between :inicio and :fim");
    if (idEmpresa > 0) {
        sql += QStringLiteral(" and mct.id_empresa = :empresa");
        p.emplace_back(QStringLiteral("empresa"), idEmpresa);
    }
    sql += QStringLiteral(" order by mct.dt_aquisicao_prestacao, mct.no_ct");
    std::vector<ConhecimentoSped> cts;
    std::vector<int> partes;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next()) {
        ConhecimentoSped c;
        c.idCTransporte = r[0].asInteger();
        c.dtAquisicaoPrestacao = r[1].asDate();
        c.serie = r[2].asString();
        c.numero = r[3].asInteger();
        c.cfop = r[4].asString();
        c.vlServico = r[5].asDecimal();
        c.tipoMovimento = r[6].asInteger();
        const bool saida = c.tipoMovimento == 2 || c.tipoMovimento == 4 || c.tipoMovimento == 6;
        const bool destinatario = r[10].asString().startsWith(QLatin1Char('1'));
        partes.push_back(saida ? (destinatario ? r[7].asInteger() : r[8].asInteger()) : r[9].asInteger());
        cts.push_back(std::move(c));
    }
    // Each party read once, by key.
    struct Parte {
        QString cnpjCpf, ieRg, uf;
    };
    QHash<int, Parte> lidas;
    for (size_t i = 0; i < cts.size(); ++i) {
        const int id = partes[i];
        if (!lidas.contains(id)) {
            Parte parte;
            Rows r = platform::db::open(tr,
                                        QStringLiteral("select first 1 pe.no_cnpj_cpf, pe.no_ie_rg, tc.sg_estado from cad_pessoa pe"
                                                       " left join cad_end_pessoa cep on (cep.id_pessoa = pe.id_pessoa and cep.st_fatura = 'S')"
                                                       " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                                       " where pe.id_pessoa = :pessoa"),
                                        {{QStringLiteral("pessoa"), id}});
            if (!r.eof())
                parte = {r[0].asString(), r[1].asString(), r[2].asString()};
            lidas.insert(id, parte);
        }
        const Parte& parte = lidas[id];
        cts[i].cnpjCpf = parte.cnpjCpf;
        cts[i].ieRg = parte.ieRg;
        cts[i].uf = parte.uf;
    }
    return cts;
}

std::vector<ResumoConhecimentoSped> LeResumoConhecimentosSped(platform::db::Transaction& tr, int idEmpresa, const QDate& inicio,
                                                             const QDate& fim, bool entradas)
{
    Params p{{QStringLiteral("inicio"), inicio}, {QStringLiteral("fim"), fim}};
    QString sql = QStringLiteral(
                      "select tno.cd_cfop, sum(mct.vl_servico), sum(mct.vl_bc_icms), sum(mct.vl_icms)"
                      " from mov_c_transporte mct"
                      " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mct.id_nat_operacao)"
                      " where mct.dt_aquisicao_prestacao between :inicio and :fim and tno.id_tp_mov_estoque in %1")
                      .arg(entradas ? QStringLiteral("(1,3,5)") : QStringLiteral("(2,4,6)"));
    if (idEmpresa > 0) {
        sql += QStringLiteral(" and mct.id_empresa = :empresa");
        p.emplace_back(QStringLiteral("empresa"), idEmpresa);
    }
    sql += QStringLiteral(" group by tno.cd_cfop order by tno.cd_cfop");
    std::vector<ResumoConhecimentoSped> linhas;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next())
        linhas.push_back({r[0].asString(), r[1].asDecimal(), r[2].asDecimal(), r[3].asDecimal()});
    return linhas;
}

}  // namespace reports::fiscais

namespace reports::fiscais {

std::vector<std::pair<QString, QString>> EstadosRelatorio(platform::db::Transaction& tr)
{
    std::vector<std::pair<QString, QString>> estados;
    for (Rows r = platform::db::open(tr, QStringLiteral("select sg_estado, nm_estado from tab_estado order by nm_estado")); !r.eof(); r.next())
        estados.emplace_back(r[0].asString().trimmed(), r[1].asString());
    return estados;
}

}  // namespace reports::fiscais
