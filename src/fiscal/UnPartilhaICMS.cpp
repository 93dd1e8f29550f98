#include "fiscal/UnPartilhaICMS.h"

#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnLinhasCalculo.h"
#include "platform/db/Sql.h"

#include <QStringList>
#include <map>

namespace fiscal {

using platform::db::dec;
using platform::db::exec;
using platform::db::open;
using platform::db::Rows;

namespace {

bool estadoNaListaPartilha(const QString& uf, const char* lista)
{
    return !uf.trimmed().isEmpty() && QString::fromLatin1(lista).split(QLatin1Char(';')).contains(uf.trimmed());
}

Decimal decimalPartilha(const Rows& r, const char* coluna)
{
    const auto f = r[coluna];
    return f.isNull() ? Decimal() : f.asDecimal();
}

}  // namespace

Partilha CalculaPartilha(const EntradaPartilha& e)
{
    Partilha p;
    const QString cst = e.cst.trimmed();
    bool numero = false;
    const int c = cst.isEmpty() ? -1 : cst.mid(1, 2).toInt(&numero);
    if (!cst.isEmpty() && (cst.size() < 3 || !numero))
        return p;
    const bool contribuinte = e.ctContribuinte == QLatin1String("S");
    if (e.idRegimeEmpresa == -158)
        return p;
    if (e.idTpMovEstoque != 2 && e.idTpMovEstoque != 4 && e.idTpMovEstoque != 6)
        return p;
    if (e.ctCategoria != QLatin1String("C"))
        return p;
    if (contribuinte && e.stConvenio != QLatin1String("S"))
        return p;
    if (c != 0 && c != 20)
        return p;
    // Situation 2 is any state of the country: the goods leave the firm's
    // state only when the delivery is in another one.
    if (e.situacaoEstadoEntrega != 2 || e.ufEntrega.trimmed() == e.ufEmpresa.trimmed())
        return p;

    const int o = e.idOrigemMerc;
    if (o == 1 || o == 2 || o == 3 || o == 8)
        p.poInter = Decimal(4);
    else if (estadoNaListaPartilha(e.ufEmpresa, "MG;PR;RS;RJ;SC;SP")
             && estadoNaListaPartilha(e.ufEntrega,
                                      "AC;AL;AM;AP;BA;CE;DF;ES;GO;MA;MT;MS;PA;PB;PE;PI;RN;RO;RR;SE;TO"))
        p.poInter = Decimal(7);
    else
        p.poInter = Decimal(12);
    if (e.stUsarAliqEfetiva == QLatin1String("S"))
        p.poUfDest = e.poUfDestRegra < p.poInter ? p.poInter : e.poUfDestRegra;
    else
        p.poUfDest = e.poUfDestCabecalho;

    const Decimal cem(100);
    const Decimal t = e.vlTotalAjustado;
    const Decimal q = p.poUfDest;
    // The written base is the one the value is computed on: the double
    // base (the value without the origin's ICMS, grossed up by the
    // destination rate) where the destination state applies it, less the
    // origin's ICMS on the value; otherwise the value and the rate difference.
    Decimal valor;
    if (!contribuinte && estadoNaListaPartilha(e.ufEntrega, "AL;BA;GO;MA;MS;MG;PA;PB;PR;PE;PI;RS;RJ;SC;SP;SE;TO")
        && q < cem) {
        p.vlBase = (t * (cem - p.poInter) / (cem - q)).rounded(2);
        p.baseDupla = true;
        valor = (p.vlBase * q / cem).rounded(2) - (t * p.poInter / cem).rounded(2);
    } else {
        p.vlBase = t;
        valor = (t * (q - p.poInter) / cem).rounded(2);
    }
    p.vlUfDest = valor.isNegative() ? Decimal() : valor;
    return p;
}

void GravaAliquotaICMSUFDestino(platform::db::Transaction& tr, int idNfComercio)
{
    const QString id = QStringLiteral("id");
    Rows r = open(tr,
                  QStringLiteral("select tc.sg_estado, mc.dt_emissao from mov_nf_comercio mc"
                                 " left join tab_cidade tc on (tc.id_cidade = mc.id_cidade_entrega)"
                                 " where mc.id_nf_comercio = :id"),
                  {{id, idNfComercio}});
    if (r.eof())
        return;
    const QString uf = r[0].asString().trimmed();
    const QDate data = r[1].isNull() ? QDate() : r[1].asDate();
    exec(tr,
         QStringLiteral("update mov_nf_comercio set po_icms_uf_dest = :po, po_icms_inter_part = 100"
                        " where id_nf_comercio = :id"),
         {{QStringLiteral("po"), dec(::RetornaAliquotaICMSUF(uf, uf, data))}, {id, idNfComercio}});
}

namespace {

// The line's facts the interstate share is computed from, from the document
// and its parties; the caller adds which lines.
QString leituraPartilha()
{
    return QStringLiteral(
        "select mci.id_nf_comercio_item,"
            " mci.vl_total_ajustado, mci.cd_situacao_tributaria, mci.id_origem_merc, mc.id_tp_mov_estoque,"
            " mc.po_icms_uf_dest as po_cabecalho, emp.id_regime_tributario, dest.ct_categoria,"
            " dest.ct_contribuinte_icms, tri.st_existe_convenio_protocolo, tri.st_usar_aliq_efet_icms_difal,"
            " tri.po_icms_uf_dest as po_regra,"
            " (select first 1 tce.sg_estado from cad_end_pessoa ep inner join tab_cidade tce"
            "  on (tce.id_cidade = ep.id_cidade) where ep.id_pessoa = mc.id_empresa and ep.st_fatura = 'S') as uf_empresa,"
            " tcd.sg_estado as uf_entrega, te.id_st_estado, mci.po_fcpufdest, mci.id_regra_icms"
            " from mov_nf_comercio_item mci"
            " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
            " left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
            " left join cad_pessoa dest on (dest.id_pessoa = mc.id_destinatario_remetente)"
            " left join tab_regra_icms tri on (tri.id_regra_icms = mci.id_regra_icms)"
            " left join cad_end_pessoa ent on (ent.id_end_pessoa = mc.id_end_entrega"
            "  and ent.id_pessoa = mc.id_destinatario_remetente)"
            " left join tab_cidade tcd on (tcd.id_cidade = ent.id_cidade)"
            " left join tab_estado te on (te.sg_estado = tcd.sg_estado)");
}

EntradaPartilha entradaPartilha(const Rows& r)
{
    EntradaPartilha e;
    e.vlTotalAjustado = decimalPartilha(r, "vl_total_ajustado");
    e.cst = r["cd_situacao_tributaria"].asString();
    e.idOrigemMerc = r["id_origem_merc"].isNull() ? -1 : r["id_origem_merc"].asInteger();
    e.idTpMovEstoque = r["id_tp_mov_estoque"].asInteger();
    e.poUfDestCabecalho = decimalPartilha(r, "po_cabecalho");
    e.idRegimeEmpresa = r["id_regime_tributario"].asInteger();
    e.ctCategoria = r["ct_categoria"].asString().trimmed();
    e.ctContribuinte = r["ct_contribuinte_icms"].asString().trimmed();
    e.stConvenio = r["st_existe_convenio_protocolo"].asString().trimmed();
    e.stUsarAliqEfetiva = r["st_usar_aliq_efet_icms_difal"].asString().trimmed();
    e.poUfDestRegra = decimalPartilha(r, "po_regra");
    e.ufEmpresa = r["uf_empresa"].asString().trimmed();
    e.ufEntrega = r["uf_entrega"].asString().trimmed();
    e.situacaoEstadoEntrega = r["id_st_estado"].asInteger();
    return e;
}

// The destination's poverty fund stands on the same base as the share; it is
// written only where that base is the double one and the line has a rate.
bool temFcp(const Partilha& p, const Decimal& poFcp)
{
    return p.baseDupla && poFcp > Decimal();
}

Decimal valorFcp(const Partilha& p, const Decimal& poFcp)
{
    return (p.vlBase * poFcp / Decimal(100)).rounded(2);
}

platform::db::Params valoresPartilha(const Partilha& p, int item)
{
    return {{QStringLiteral("inter"), dec(p.poInter)},
            {QStringLiteral("dest"), dec(p.poUfDest)},
            {QStringLiteral("valor"), dec(p.vlUfDest.rounded(2))},
            {QStringLiteral("remet"), dec(p.vlUfRemet)},
            {QStringLiteral("base"), dec(p.vlBase.rounded(2))},
            {QStringLiteral("item"), item}};
}

}  // namespace

PartilhasDocumento::PartilhasDocumento(platform::db::Transaction& tr, int idNfComercio)
{
    // Under Calcular the lines' CST, origin, rule and fund rate are the
    // product step's, held until the lines are written.
    const LinhasCalculo* retidas = LinhasDoCalculo(idNfComercio);
    struct Regra {
        QString convenio, aliquotaEfetiva;
        Decimal poUfDest;
    };
    std::map<int, Regra> regras;
    auto regra = [&](int id) -> const Regra& {
        auto it = regras.find(id);
        if (it == regras.end()) {
            Regra g;
            Rows q = open(tr,
                          QStringLiteral("select st_existe_convenio_protocolo, st_usar_aliq_efet_icms_difal, po_icms_uf_dest"
                                         " from tab_regra_icms where id_regra_icms = :id"),
                          {{QStringLiteral("id"), id}});
            if (!q.eof())
                g = {q[0].asString().trimmed(), q[1].asString().trimmed(), q[2].isNull() ? Decimal() : q[2].asDecimal()};
            it = regras.emplace(id, g).first;
        }
        return it->second;
    };
    for (Rows r = open(tr, leituraPartilha() + QStringLiteral(" where mci.id_nf_comercio = :id"),
                       {{QStringLiteral("id"), idNfComercio}});
         !r.eof(); r.next()) {
        const int item = r[0].asInteger();
        EntradaPartilha e = entradaPartilha(r);
        Decimal poFcp = decimalPartilha(r, "po_fcpufdest");
        if (retidas) {
            e.cst = retidas->texto(item, QStringLiteral("cd_situacao_tributaria"), r["cd_situacao_tributaria"]);
            if (const auto origem = retidas->alterado(item, QStringLiteral("id_origem_merc")))
                e.idOrigemMerc = origem->isNull() ? -1 : origem->toInt();
            poFcp = retidas->decimal(item, QStringLiteral("po_fcpufdest"), poFcp);
            if (const auto id = retidas->alterado(item, QStringLiteral("id_regra_icms"))) {
                const Regra g = id->isNull() ? Regra{} : regra(id->toInt());
                e.stConvenio = g.convenio;
                e.stUsarAliqEfetiva = g.aliquotaEfetiva;
                e.poUfDestRegra = g.poUfDest;
            }
        }
        linhas_.emplace(item, std::pair{e, poFcp});
    }
}

std::vector<std::pair<QString, QVariant>> PartilhasDocumento::colunas(int idNfComercioItem,
                                                                      const Decimal& vlTotalAjustado) const
{
    const auto l = linhas_.find(idNfComercioItem);
    if (l == linhas_.end())
        return {};
    EntradaPartilha entrada = l->second.first;
    entrada.vlTotalAjustado = vlTotalAjustado;
    const Partilha partilha = CalculaPartilha(entrada);
    const Decimal& poFcp = l->second.second;
    std::vector<std::pair<QString, QVariant>> c;
    for (const auto& [nome, valor] : valoresPartilha(partilha, idNfComercioItem))
        if (nome != QLatin1String("item"))
            c.emplace_back(nome, valor);
    // The statement's names are the columns'.
    static const std::map<QString, QString> colunasDe{{QStringLiteral("inter"), QStringLiteral("po_icms_inter")},
                                                      {QStringLiteral("dest"), QStringLiteral("po_icms_uf_dest")},
                                                      {QStringLiteral("valor"), QStringLiteral("vl_icms_uf_dest")},
                                                      {QStringLiteral("remet"), QStringLiteral("vl_icms_uf_remet")},
                                                      {QStringLiteral("base"), QStringLiteral("vl_base_icms_uf_destino")}};
    for (auto& [nome, valor] : c)
        nome = colunasDe.at(nome);
    if (temFcp(partilha, poFcp)) {
        c.emplace_back(QStringLiteral("vl_bcfcpufdest"), dec(partilha.vlBase));
        c.emplace_back(QStringLiteral("vl_fcpufdest"), dec(valorFcp(partilha, poFcp)));
    }
    return c;
}

std::vector<std::pair<QString, QVariant>> PartilhasDocumento::colunas(int idNfComercioItem) const
{
    const auto l = linhas_.find(idNfComercioItem);
    return l == linhas_.end() ? std::vector<std::pair<QString, QVariant>>{}
                              : colunas(idNfComercioItem, l->second.first.vlTotalAjustado);
}

void GravaTotalICMSUFDestino(platform::db::Transaction& tr, int idNfComercio)
{
    exec(tr,
         QStringLiteral("update mov_nf_comercio mc set mc.vl_icms_uf_dest = (select coalesce(sum(mci.vl_icms_uf_dest), 0)"
                        " from mov_nf_comercio_item mci where mci.id_nf_comercio = mc.id_nf_comercio),"
                        " mc.vl_fcpufdest = (select coalesce(sum(mci.vl_fcpufdest), 0)"
                        " from mov_nf_comercio_item mci where mci.id_nf_comercio = mc.id_nf_comercio)"
                        " where mc.id_nf_comercio = :id"),
         {{QStringLiteral("id"), idNfComercio}});
}

}  // namespace fiscal
