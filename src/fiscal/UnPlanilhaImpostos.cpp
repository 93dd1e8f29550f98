#include "fiscal/UnPlanilhaImpostos.h"

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"

#include <vector>

namespace fiscal::planilha {

using platform::Decimal;
using platform::db::Rows;
using platform::workbook::CellFormat;
using platform::workbook::Sheet;

namespace {

struct Aba {
    QString sql;
    QStringList titulos;  // the text columns first, then the amounts
    int colunasTexto = 0;  // date, series, number, CFOP, party (and state)
};

const CellFormat& negrito()
{
    static const CellFormat f{QString(), true};
    return f;
}

const CellFormat& valor()
{
    static const CellFormat f{platform::workbook::maskFormatCode(QStringLiteral("##0,00;\\(##0,00\\)")), false};
    return f;
}

void escreveAba(Sheet& aba, platform::db::Transaction& tr, const Aba& a, const platform::db::Params& p)
{
    for (int c = 0; c < a.titulos.size(); ++c)
        aba.writeText(0, c, a.titulos[c], negrito());
    const int valores = int(a.titulos.size()) - a.colunasTexto;
    std::vector<Decimal> somas(static_cast<size_t>(valores));
    int linha = 1;
    for (Rows r = platform::db::stream(tr, a.sql, p); !r.eof(); r.next(), ++linha) {
        if (const QDate d = r[0].asDate(); d.isValid())
            aba.writeDate(linha, 0, d);
        for (int c = 1; c < a.colunasTexto; ++c)
            aba.writeText(linha, c, r[c].asString().trimmed());
        for (int v = 0; v < valores; ++v) {
            const Decimal d = r[a.colunasTexto + v].asDecimal();
            somas[size_t(v)] += d;
            aba.writeDecimal(linha, a.colunasTexto + v, d, valor());
        }
    }
    aba.writeText(linha, 0, QStringLiteral("Valor Total"), negrito());
    for (int v = 0; v < valores; ++v)
        aba.writeDecimal(linha, a.colunasTexto + v, somas[size_t(v)], valor());
    aba.fitColumns();
}

Aba abaNotas(bool entrada, bool comEmpresa)
{
    Aba a;
    a.sql = QStringLiteral(
                "select a.dt_emissao, a.ds_serie_nf, a.nr_nota_fiscal, t.cd_cfop, c.no_cnpj_cpf, a.sg_estado,"
                " a.vl_total_nf, a.vl_icms, a.vl_icms_subst, a.vl_ipi, a.vl_pis, a.vl_cofins, a.vl_csll"
                " from mov_nf_comercio a"
                " inner join tab_nat_operacao t on t.id_nat_operacao = a.id_nat_operacao"
                " inner join cad_pessoa c on c.id_pessoa = a.id_destinatario_remetente"
                " where t.id_modelo_doc_fiscal is not null and a.dt_emissao between :dtIni and :dtFim and a.id_st_nf in (3,5)"
                " and a.id_tp_mov_estoque in %1%2"
                " order by a.dt_emissao, a.ds_serie_nf, a.nr_nota_fiscal")
                .arg(entrada ? QStringLiteral("(1,3,5)") : QStringLiteral("(2,4,6)"),
                     comEmpresa ? QStringLiteral(" and a.id_empresa = :empresa") : QString());
    a.titulos = {QStringLiteral("Emissão "),
                 QStringLiteral("Série  "),
                 QStringLiteral("Número "),
                 QStringLiteral("CFOP"),
                 entrada ? QStringLiteral("Remetente") : QStringLiteral("Destinatário"),
                 QStringLiteral("UF"),
                 QStringLiteral("Valor Operação"),
                 QStringLiteral("Valor ICMS"),
                 QStringLiteral("Valor ICMS ST"),
                 QStringLiteral("Valor IPI"),
                 QStringLiteral("Valor PIS"),
                 QStringLiteral("Valor COFINS"),
                 QStringLiteral("Valor CSLL")};
    a.colunasTexto = 6;
    return a;
}

Aba abaConhecimentos(bool recebido, bool comEmpresa)
{
    Aba a;
    a.sql = QStringLiteral(
                "select a.dt_emissao, a.ds_serie_ct, a.no_ct, t.cd_cfop, c.no_cnpj_cpf, a.vl_servico, a.vl_icms"
                " from mov_c_transporte a"
                " inner join tab_nat_operacao t on t.id_nat_operacao = a.id_nat_operacao"
                " inner join cad_pessoa c on c.id_pessoa = a.id_transportadora"
                " where t.id_modelo_doc_fiscal is not null and a.dt_emissao between :dtIni and :dtFim"
                " and t.id_tp_mov_estoque in %1%2"
                " order by a.dt_emissao, a.ds_serie_ct, a.no_ct")
                .arg(recebido ? QStringLiteral("(1,3,5)") : QStringLiteral("(2,4,6)"),
                     comEmpresa ? QStringLiteral(" and a.id_empresa = :empresa") : QString());
    a.titulos = {QStringLiteral("Emissão "),
                 QStringLiteral("Série  "),
                 QStringLiteral("Número "),
                 QStringLiteral("CFOP"),
                 recebido ? QStringLiteral("Emitente  ") : QStringLiteral("Destinatário"),
                 QStringLiteral("Valor Frete"),
                 QStringLiteral("Valor ICMS")};
    a.colunasTexto = 5;
    return a;
}

}  // namespace

void GeraPlanilhaImpostos(platform::db::Transaction& tr, int idEmpresa, const QDate& inicio, const QDate& fim, const QString& caminho)
{
    const bool comEmpresa = idEmpresa > 0;
    platform::db::Params p{{QStringLiteral("dtIni"), inicio}, {QStringLiteral("dtFim"), fim}};
    if (comEmpresa)
        p.emplace_back(QStringLiteral("empresa"), idEmpresa);
    platform::workbook::Writer w(caminho);
    escreveAba(w.addSheet(QStringLiteral("NFs Entrada")), tr, abaNotas(true, comEmpresa), p);
    escreveAba(w.addSheet(QStringLiteral("NFs Saida")), tr, abaNotas(false, comEmpresa), p);
    escreveAba(w.addSheet(QStringLiteral("CT Recebido")), tr, abaConhecimentos(true, comEmpresa), p);
    escreveAba(w.addSheet(QStringLiteral("CT Emitido")), tr, abaConhecimentos(false, comEmpresa), p);
    w.close();
}

}  // namespace fiscal::planilha
