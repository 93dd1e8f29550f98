#include "fiscal/UnEfdContribuicoesBlocoA.h"

#include "fiscal/UnEfdContribuicoesBlocos.h"
#include "fiscal/UnEfdContribuicoesVerificacoes.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace fiscal::efdcontrib {

const char* const kDocumentosBlocoA =
    " mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal > 0 and mc.id_modelo_doc_fiscal not in (1, 4, 55, 65)"
    " and tno.st_sped_pis_cofins = 'S' and mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim"
    " and exists (select 1 from mov_nf_comercio_servico s where s.id_nf_comercio = mc.id_nf_comercio)";

namespace {

using namespace campo;
using fiscal::sped::campo::data;
using fiscal::sped::campo::valor;
using platform::Decimal;
using platform::db::Rows;

QString valor2(const Decimal& v) { return n(QVariant::fromValue(v), 2); }
QString valor4(const Decimal& v) { return n(QVariant::fromValue(v), 4); }

}  // namespace

std::vector<ItemServicoEfd> LeItensServicoEfd(GeracaoEfdContrib& g)
{
    const QHash<int, QString> contas = ContasContabeisDocumentos(g);
    std::vector<ItemServicoEfd> itens;
    int documento = 0;
    int numero = 0;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mc.id_nf_comercio, mc.nr_nota_fiscal, s.id_servico, ts.cd_servico, s.ds_servico_nf,"
                            " s.vl_total_servico, emp.po_aliquota_pis, emp.po_aliquota_cofins"
                            " from mov_nf_comercio_servico s"
                            " inner join mov_nf_comercio mc on (mc.id_nf_comercio = s.id_nf_comercio)"
                            " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                            " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                            " left join tab_servico ts on (ts.id_servico = s.id_servico) where")
                 + QLatin1String(kDocumentosBlocoA)
                 + QLatin1String(" order by mc.id_nf_comercio, s.id_nf_comercio_servico"),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        const int id = r["ID_NF_COMERCIO"].asInteger();
        const QString linha = QStringLiteral("documento %1").arg(r["NR_NOTA_FISCAL"].asString().trimmed());
        // The Guia's A170 carries a CST and the item of 0200 on every line.
        if (r["ID_SERVICO"].isNull() || r["CD_SERVICO"].asString().trimmed().isEmpty())
            RecusaEfdContrib(QStringLiteral("A170"), linha,
                             QStringLiteral("a linha de serviço \"%1\" não tem serviço do cadastro de serviços.")
                                 .arg(r["DS_SERVICO_NF"].asString().trimmed()));
        const Decimal pis = r["PO_ALIQUOTA_PIS"].asDecimal();
        const Decimal cofins = r["PO_ALIQUOTA_COFINS"].asDecimal();
        if (r["PO_ALIQUOTA_PIS"].isNull() || r["PO_ALIQUOTA_COFINS"].isNull() || pis <= Decimal() || cofins <= Decimal())
            RecusaEfdContrib(QStringLiteral("A170"), linha,
                             QStringLiteral("a empresa não tem as alíquotas do PIS e da COFINS dos seus serviços: no cadastro "
                                            "da empresa, aba \"(2B) Tributação\", campos \"Alíquota PIS\" e \"Alíquota COFINS\"."));
        if (id != documento) {
            documento = id;
            numero = 0;
        }
        ItemServicoEfd item;
        item.idDocumento = id;
        item.numero = ++numero;
        item.codigo = r["CD_SERVICO"].asString().trimmed();
        item.descricao = r["DS_SERVICO_NF"].asString().trimmed();
        item.conta = contas.value(id);
        item.valor = r["VL_TOTAL_SERVICO"].asDecimal();
        item.aliquotaPis = pis;
        item.pis = (item.valor * pis / Decimal::fromInt64(100)).rounded(2);
        item.aliquotaCofins = cofins;
        item.cofins = (item.valor * cofins / Decimal::fromInt64(100)).rounded(2);
        itens.push_back(std::move(item));
    }
    return itens;
}

void GeraBlocoA(GeracaoEfdContrib& g)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    const std::vector<ItemServicoEfd> itens = LeItensServicoEfd(g);
    QHash<int, std::vector<const ItemServicoEfd*>> porDocumento;
    for (const ItemServicoEfd& item : itens)
        porDocumento[item.idDocumento].push_back(&item);
    struct Documento {
        QDate data;
        qint64 numero;
        int id;
        QStringList campos;
    };
    std::vector<Documento> documentos;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mc.id_nf_comercio, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.dt_emissao, mc.dt_saida_entrada,"
                            " mc.dt_sintegra, mc.vl_total_nf, mc.vl_desconto, mc.vl_retencao_pis, mc.vl_retencao_cofins, mc.vl_iss,"
                            " mc.id_plano_pagto, tno.st_nota_empresa, pe.cd_pessoa, pp.qt_parcelas, pp.qt_prazo1"
                            " from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                            " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
                            " left join tab_plano_pagto pp on (pp.id_plano_pagto = mc.id_plano_pagto) where")
                 + QLatin1String(kDocumentosBlocoA),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        const int id = r["ID_NF_COMERCIO"].asInteger();
        if (r["NR_NOTA_FISCAL"].isNull() || r["NR_NOTA_FISCAL"].asString().trimmed().toLongLong() <= 0)
            RecusaEfdContrib(QStringLiteral("A100"),
                             QStringLiteral("documento de %1 série %2 (%3)")
                                 .arg(r["DT_EMISSAO"].isNull() ? QString() : r["DT_EMISSAO"].asDate().toString(QStringLiteral("dd/MM/yyyy")),
                                      r["DS_SERIE_NF"].asString().trimmed(), r["CD_PESSOA"].asString().trimmed()),
                             QStringLiteral("o documento não tem número."));
        Decimal basePis, pis, baseCofins, cofins;
        for (const ItemServicoEfd* item : porDocumento.value(id)) {
            basePis += item->valor;
            pis += item->pis;
            baseCofins += item->valor;
            cofins += item->cofins;
        }
        // IND_PGTO: 0 cash, 1 term, 9 no payment.
        QString indPgto = QStringLiteral("9");
        if (!r["QT_PARCELAS"].isNull() && r["QT_PARCELAS"].asInteger() == 1 && r["QT_PRAZO1"].asInteger() == 0)
            indPgto = QStringLiteral("0");
        else if (r["ID_PLANO_PAGTO"].asInteger() > 0)
            indPgto = QStringLiteral("1");
        // A service rendered (IND_OPER 1), of own issue or of a third party.
        const QString indEmit = r["ST_NOTA_EMPRESA"].asString().trimmed() == QLatin1String("S") ? QStringLiteral("0") : QStringLiteral("1");
        documentos.push_back({r["DT_SINTEGRA"].asDate(), r["NR_NOTA_FISCAL"].asInt64(), id,
                              {c(QStringLiteral("1"), 1), c(indEmit, 1), c(r["CD_PESSOA"].asString(), 60), c(QStringLiteral("00"), 2),
                               c(r["DS_SERIE_NF"].asString().trimmed(), 20), QString(), c(r["NR_NOTA_FISCAL"].asString().trimmed(), 128),
                               QString(), data(r, "DT_EMISSAO"), data(r, "DT_SAIDA_ENTRADA"), n(valor(r, "VL_TOTAL_NF"), 2),
                               c(indPgto, 1), n(valor(r, "VL_DESCONTO"), 2), valor2(basePis), valor2(pis), valor2(baseCofins),
                               valor2(cofins), n(valor(r, "VL_RETENCAO_PIS"), 2), n(valor(r, "VL_RETENCAO_COFINS"), 2),
                               n(valor(r, "VL_ISS"), 2)}});
    }
    std::sort(documentos.begin(), documentos.end(), [](const Documento& a, const Documento& b) {
        if (a.data != b.data)
            return a.data < b.data;
        return a.numero != b.numero ? a.numero < b.numero : a.id < b.id;
    });
    g.arquivo.grava(QStringLiteral("A001"), {c(documentos.empty() ? QStringLiteral("1") : QStringLiteral("0"), 1)});
    if (!documentos.empty()) {
        const QString cnpj = platform::db::scalarOr<QString>(*g.tr, QStringLiteral("select cp.no_cnpj_cpf from cad_pessoa cp where cp.id_pessoa = :empresa"),
                                                             {{QStringLiteral("empresa"), g.idEmpresa}}, QString());
        g.arquivo.grava(QStringLiteral("A010"), {c(cnpj, 14)});
    }
    const QString cst = QString::fromLatin1(kCstServicoEfd);
    for (const Documento& doc : documentos) {
        g.arquivo.grava(QStringLiteral("A100"), doc.campos);
        for (const ItemServicoEfd* item : porDocumento.value(doc.id))
            g.arquivo.grava(QStringLiteral("A170"),
                            {n(item->numero, 0), c(item->codigo, 60), c(item->descricao, 255), valor2(item->valor), n(0, 2), QString(),
                             QString(), c(cst, 2), valor2(item->valor), valor4(item->aliquotaPis), valor2(item->pis), c(cst, 2),
                             valor2(item->valor), valor4(item->aliquotaCofins), valor2(item->cofins), c(item->conta, 255), QString()});
    }
    GravaEncerramentoBloco(g, QLatin1Char('A'));
}

}  // namespace fiscal::efdcontrib
