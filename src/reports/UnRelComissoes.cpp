#include "reports/UnRelComissoes.h"

#include "platform/core/Format.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnNumeros.h"

#include <algorithm>
#include <cmath>

namespace reports::comissoes {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
namespace wb = platform::workbook;

namespace {

const Decimal kCem(100);

QString texto(const platform::db::Field& f) { return f.asString().trimmed(); }
// An empty date stays empty (invalid).
QDate dataCampo(const platform::db::Field& f) { return f.isNull() ? QDate() : f.asDate(); }

}  // namespace

// --- the slip -----------------------------------------------------------------------------------

Decimal PrecoSemFreteItem(Decimal unitario, Decimal freteUnitario, const QString& freteIncluso)
{
    return freteIncluso.trimmed() == QLatin1String("S") ? unitario - freteUnitario : unitario;
}

Decimal ComissaoItem(Decimal quantidade, Decimal precoSemFrete, Decimal percentual)
{
    return shared::proportionRoundedHalfUp(quantidade * precoSemFrete, percentual, kCem, 2);
}

Decimal PercentualDescontoDocumento(Decimal desconto, Decimal valorProdutos)
{
    if (valorProdutos.isZero())
        return Decimal();
    return shared::proportionRoundedHalfUp(desconto, kCem, valorProdutos, 2);
}

std::vector<ItemBorderoComissao> LeItensBorderoComissao(Transaction& tr, int idNfComercio)
{
    std::vector<ItemBorderoComissao> itens;
    for (Rows r = platform::db::open(
             tr,
             QStringLiteral("select coalesce(i.nm_produto, p.nm_produto), i.qt_produto, i.vl_unitario, i.vl_frete_unit,"
                            " i.st_frete_incluso, i.po_comissao from mov_nf_comercio_item i"
                            " left join cad_produto p on (p.id_produto = i.id_produto)"
                            " where i.id_nf_comercio = :nf order by i.id_nf_comercio_item"),
             {{QStringLiteral("nf"), idNfComercio}});
         !r.eof(); r.next()) {
        ItemBorderoComissao i;
        i.produto = texto(r[0]);
        i.quantidade = r[1].asDecimal();
        i.precoUnitario = PrecoSemFreteItem(r[2].asDecimal(), r[3].asDecimal(), r[4].asString());
        i.poComissao = r[5].asDecimal();
        i.valorComissao = ComissaoItem(i.quantidade, i.precoUnitario, i.poComissao);
        itens.push_back(std::move(i));
    }
    return itens;
}

QString NomePessoa(Transaction& tr, int idPessoa)
{
    if (idPessoa <= 0)
        return QString();
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pessoa from cad_pessoa where id_pessoa = :id"),
                                           {{QStringLiteral("id"), idPessoa}}, QString())
        .trimmed();
}

// --- the statement ------------------------------------------------------------------------------

namespace {

Params parametros(const FiltroRelComissao& f)
{
    Params p{{QStringLiteral("inicial"), f.inicial}, {QStringLiteral("final"), f.final}, {QStringLiteral("empresa"), f.idEmpresa}};
    if (f.idVendedor > 0)
        p.push_back({QStringLiteral("vendedor"), f.idVendedor});
    return p;
}

QString filtro(const FiltroRelComissao& f)
{
    return finance::CondicaoComissoesPeriodo() + (f.idVendedor > 0 ? QStringLiteral(" and mc.id_vendedor = :vendedor") : QString());
}

const char* const kCondicaoSecao[kSecoesExtrato] = {
    "mc.tp_registro = '1' and mc.st_entrega = 'S'",
    "mc.tp_registro = '2' and mc.st_entrega = 'S'",
    "mc.tp_registro = '3' and mc.vl_comissao > 0 and mc.st_irrf = 'S'",
    "mc.tp_registro = '3' and mc.vl_comissao < 0 and mc.st_irrf = 'S'",
    "mc.tp_registro = '3' and mc.vl_comissao > 0 and coalesce(mc.st_irrf, '') <> 'S'",
    "mc.tp_registro = '3' and mc.vl_comissao < 0 and coalesce(mc.st_irrf, '') <> 'S'",
};

}  // namespace

QString LancamentoRelComissao::observacao() const
{
    if (stRecebimento.trimmed() == QLatin1String("N"))
        return QStringLiteral("1");
    if (stEntrega.trimmed() == QLatin1String("N"))
        return QStringLiteral("2");
    return QString();
}

Decimal ExtratoComissao::total(SecaoExtrato s) const
{
    Decimal t;
    for (const LancamentoRelComissao& l : secoes[std::size_t(s)])
        t += l.comissao;
    return t;
}

std::vector<VendedorRelComissao> LeVendedoresRelComissao(Transaction& tr, const FiltroRelComissao& f)
{
    std::vector<VendedorRelComissao> v;
    for (Rows r = platform::db::open(
             tr,
             QStringLiteral("select mc.id_vendedor, max(pe.nm_pesquisa), max(coalesce(pe.id_regime_tributario_federal, 0))"
                            " from mov_comissao mc inner join cad_pessoa pe on (pe.id_pessoa = mc.id_vendedor) where")
                 + filtro(f) + QStringLiteral(" group by mc.id_vendedor order by 2, 1"),
             parametros(f));
         !r.eof(); r.next())
        v.push_back({r[0].asInteger(), texto(r[1]), r[2].asInteger()});
    return v;
}

ExtratoComissao LeExtratoComissao(Transaction& tr, const FiltroRelComissao& filtroGeral, const VendedorRelComissao& v)
{
    ExtratoComissao e;
    e.vendedor = v;
    FiltroRelComissao f = filtroGeral;
    f.idVendedor = v.id;
    const Params p = parametros(f);
    // One statement for the six sections: the section in the first column.
    QString secao = QStringLiteral("case");
    for (int s = 0; s < kSecoesExtrato; ++s)
        secao += QStringLiteral(" when %1 then %2").arg(QLatin1String(kCondicaoSecao[s])).arg(s);
    secao += QStringLiteral(" else -1 end");
    for (Rows r = platform::db::open(
             tr,
             QStringLiteral("select ") + secao
                 + QStringLiteral(", mc.dt_credito, mc.ds_serie, mc.no_documento, mc.dt_emissao, mc.nm_cliente, mc.vl_base_comissao,"
                                  " mc.vl_comissao, mc.po_comissao, mc.vl_operacao, mc.st_recebimento, mc.st_entrega"
                                  " from mov_comissao mc where")
                 + filtro(f) + QStringLiteral(" order by mc.dt_credito, mc.id_comissao"),
             p);
         !r.eof(); r.next()) {
        const int s = r[0].asInteger();
        if (s < 0)
            continue;
        LancamentoRelComissao l;
        l.credito = dataCampo(r[1]);
        l.serie = texto(r[2]);
        l.documento = texto(r[3]);
        l.emissao = dataCampo(r[4]);
        l.cliente = texto(r[5]);
        l.base = r[6].asDecimal();
        l.comissao = r[7].asDecimal();
        // Deductions are listed as positive amounts.
        if (s == DescontoIRRF || s == Desconto)
            l.comissao = -l.comissao;
        l.percentual = r[8].asDecimal();
        l.operacao = r[9].asDecimal();
        l.stRecebimento = r[10].asString();
        l.stEntrega = r[11].asString();
        e.secoes[std::size_t(s)].push_back(std::move(l));
    }
    for (Rows r = platform::db::open(
             tr,
             QStringLiteral("select nf.id_nf_comercio, nf.dt_emissao, nf.ds_serie_nf, nf.nr_nota_fiscal, mc.nm_cliente"
                            " from mov_comissao mc inner join mov_nf_comercio nf on (nf.id_nf_comercio = mc.id_nf_comercio)"
                            " where mc.st_entrega = 'N' and")
                 + filtro(f)
                 + QStringLiteral(" group by nf.id_nf_comercio, nf.dt_emissao, nf.ds_serie_nf, nf.nr_nota_fiscal, mc.nm_cliente"
                                  " order by nf.dt_emissao, nf.ds_serie_nf, nf.nr_nota_fiscal"),
             p);
         !r.eof(); r.next())
        e.canhotos.push_back({texto(r[2]), texto(r[4]), r[3].asInteger(), dataCampo(r[1])});

    // The payables' arithmetic over the listed postings.
    finance::ContaPagarVendedor& c = e.conta;
    c.idVendedor = v.id;
    c.nome = v.nome;
    c.regimeFederal = v.regimeFederal;
    c.faturamento = e.total(Faturamento);
    c.recebimento = e.total(Recebimento);
    c.acrescimoIRRF = e.total(AcrescimoIRRF);
    c.descontoIRRF = e.total(DescontoIRRF);
    c.acrescimo = e.total(Acrescimo);
    c.desconto = e.total(Desconto);
    Rows ret = platform::db::open(tr, QStringLiteral("select po_retencao_ir, vl_minimo_retencao from cad_pessoa where id_pessoa = :id"),
                                  {{QStringLiteral("id"), f.idEmpresa}});
    finance::CalculaContaPagarVendedor(c, ret.eof() ? Decimal() : ret[0].asDecimal(), ret.eof() ? Decimal() : ret[1].asDecimal());
    e.valorBrutoNF = c.faturamento + c.recebimento + c.acrescimoIRRF - c.descontoIRRF;
    e.valorLiquidoNF = e.valorBrutoNF - c.irrf;
    return e;
}

QString LimpaNomeArquivo(const QString& nome)
{
    QString limpo;
    for (QChar ch : nome) {
        if (ch.unicode() < 32 || ch.unicode() == 127 || ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char(':'))
            continue;
        limpo += ch;
    }
    return limpo.trimmed();
}

QString NomeArquivoRelComissao(const QString& codigoEmpresa, const QString& nomeVendedor, const QDate& inicial, const QDate& final)
{
    const QString nome = QStringLiteral("Relatório de Comissões - ") + codigoEmpresa.trimmed() + QStringLiteral(" - ")
                         + nomeVendedor.left(50) + QStringLiteral(" - ") + inicial.toString(QStringLiteral("dd-MM-yyyy"))
                         + QStringLiteral(" a ") + final.toString(QStringLiteral("dd-MM-yyyy"));
    return LimpaNomeArquivo(RemoveAcentos(nome));
}

QString CodigoPessoa(Transaction& tr, int idPessoa)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = :id"),
                                           {{QStringLiteral("id"), idPessoa}}, QString())
        .trimmed();
}

QString EmailComissao(Transaction& tr, int idPessoa)
{
    Rows r = platform::db::open(tr,
                                QStringLiteral("select nm_e_mail from cad_contato_pessoa where st_email_comissao = 'S' and id_pessoa = :id"
                                               " and nm_e_mail is not null order by id_contato_pessoa"),
                                {{QStringLiteral("id"), idPessoa}});
    for (; !r.eof(); r.next())
        if (!r[0].asString().trimmed().isEmpty())
            return r[0].asString().trimmed();
    return QString();
}

ParametrosImpressao LeParametrosImpressao(Transaction& tr)
{
    Rows r = platform::db::open(tr, QStringLiteral("select first 1 logo_empresa, nm_empresa from tab_parametro"));
    if (r.eof())
        return {};
    return {r[0].isNull() ? QByteArray() : r[0].asBytes(), texto(r[1])};
}

bool TemCaractereControle(const QString& texto)
{
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
}

// --- future commissions -------------------------------------------------------------------------

Rows AbreComissoesFuturas(Transaction& tr, const FiltroComissoesFuturas& f, int tipo)
{
    QString sql = QStringLiteral(
        "select com.id_comissao, com.id_vendedor, com.tp_registro, com.dt_credito, com.no_documento, com.dt_emissao,"
        " cli.nm_pesquisa, com.vl_operacao, com.vl_base_comissao, com.vl_comissao, com.id_financeiro, com.id_nf_comercio,"
        " ven.nm_pessoa as nm_pessoa_ven, emp.nm_pessoa as nm_pessoa_emp, mc.id_vendedor as id_vendedor_com"
        " from mov_comissao com inner join cad_pessoa cli on (cli.id_pessoa = com.id_cliente)"
        " inner join mov_financeiro mf on (mf.id_financeiro = com.id_financeiro)"
        " inner join mov_nf_comercio mc on (mc.id_nf_comercio = com.id_nf_comercio)"
        " inner join cad_pessoa ven on (ven.id_pessoa = com.id_vendedor)"
        " inner join cad_pessoa emp on (emp.id_pessoa = com.id_empresa) where 0=0");
    Params p{{QStringLiteral("inicial"), f.inicial}, {QStringLiteral("final"), f.final}};
    if (f.idVendedor > 0) {
        sql += QStringLiteral(" and (com.id_vendedor = :vendedor)");
        p.push_back({QStringLiteral("vendedor"), f.idVendedor});
    }
    if (f.idEmpresa > 0) {
        sql += QStringLiteral(" and (com.id_empresa = :empresa)");
        p.push_back({QStringLiteral("empresa"), f.idEmpresa});
    }
    switch (f.opcao) {
    case 0:
        sql += QStringLiteral(" and com.dt_emissao between :inicial and :final");
        break;
    case 1:
        sql += QStringLiteral(" and com.dt_credito between :inicial and :final and com.st_recebimento = 'S'");
        break;
    case 3:
        sql += QStringLiteral(" and com.dt_credito between :inicial and :final and com.st_recebimento = 'N'");
        break;
    default:
        sql += QStringLiteral(" and com.dt_credito between :inicial and :final");
        break;
    }
    sql += tipo == 1 ? QStringLiteral(" order by ven.nm_pessoa, com.id_vendedor, com.dt_credito, com.no_documento")
                     : QStringLiteral(" order by com.dt_credito, com.dt_emissao, com.no_documento");
    return platform::db::stream(tr, sql, p);
}

QString RotuloPeriodoComissoesFuturas(int opcao)
{
    switch (opcao) {
    case 0:
        return QStringLiteral("Emissão de:");
    case 1:
        return QStringLiteral("Crédito de:");
    default:
        return QStringLiteral("Vencimento de:");
    }
}

// --- the workbooks ------------------------------------------------------------------------------

Decimal DescontoVenda(Decimal precoTabela, Decimal unitario, Decimal descontoDocumento, Decimal totalDocumento)
{
    const Decimal parteDocumento = totalDocumento > Decimal() ? descontoDocumento / totalDocumento : Decimal();
    const Decimal desconto = precoTabela > Decimal() ? ((precoTabela - unitario) / precoTabela + parteDocumento) * kCem
                                                     : parteDocumento * kCem;
    return desconto > Decimal() ? desconto : Decimal();
}

Decimal ReducaoComissao(const std::map<Decimal, Decimal>& tabela, Decimal desconto)
{
    // The bands are compared with the discount on two places.
    const Decimal d = Arredonda(desconto, 2);
    auto it = tabela.upper_bound(d);
    if (it == tabela.begin())
        return Decimal();
    return std::prev(it)->second;
}

std::map<Decimal, Decimal> LeTabelaReducao(Transaction& tr)
{
    std::map<Decimal, Decimal> t;
    // Of equal limits the first row read counts, as the band search finds it.
    for (Rows r = platform::db::open(tr, QStringLiteral("select po_desconto_maximo, coalesce(po_reducao_comissao, 0)"
                                                         " from tab_comissao_reducao where po_desconto_maximo is not null"
                                                         " order by id_comissao_reducao"));
         !r.eof(); r.next())
        t.emplace(r[0].asDecimal(), r[1].asDecimal());
    return t;
}

double FracaoRecebida(std::optional<Decimal> baixa, std::optional<Decimal> documento, Decimal totalDocumento)
{
    if (totalDocumento <= Decimal() || !documento)
        return 0;
    return std::min(baixa.value_or(Decimal()), *documento).toDouble() / totalDocumento.toDouble();
}

std::vector<LinhaPlanilhaComissao> LeLinhasPlanilhaComissao(Transaction& tr, const FiltroPlanilhaComissao& f)
{
    QString sql = QStringLiteral(
        "select mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, pe.nm_pesquisa, cp.cd_produto, cp.nm_produto, cp.vl_venda,"
        " cp.po_comissao, mci.qt_produto, mci.vl_unitario, mc.vl_desconto, mc.vl_total_nf, mc.id_vendedor, mc.id_vendedor2,"
        " mc.id_vendedor3, mc.id_vendedor4, mc.id_vendedor5, mc.po_comissao2, mc.po_comissao3, mc.po_comissao4,"
        " mc.po_comissao5");
    if (f.detalhada)
        sql += QStringLiteral(", mf.no_documento, mf.dt_vencto, mf.dt_baixa, mf.vl_documento, mf.vl_baixa");
    sql += QStringLiteral(
        " from mov_nf_comercio_item mci inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
        " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
        " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
        " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)");
    if (f.detalhada)
        sql += QStringLiteral(" left join mov_financeiro mf on (mf.id_nf_comercio = mc.id_nf_comercio)");
    sql += QStringLiteral(" where mc.dt_emissao between :inicial and :final and tno.st_comissao_pagar = 'S'");
    Params p{{QStringLiteral("inicial"), f.inicial}, {QStringLiteral("final"), f.final}};
    if (f.idEmpresa > 0) {
        sql += QStringLiteral(" and mc.id_empresa = :empresa");
        p.push_back({QStringLiteral("empresa"), f.idEmpresa});
    }
    sql += QStringLiteral(" order by mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.id_nf_comercio, mci.id_nf_comercio_item");
    if (f.detalhada)
        sql += QStringLiteral(", mf.dt_vencto, mf.id_financeiro");

    const std::map<Decimal, Decimal> reducoes = LeTabelaReducao(tr);
    std::map<int, QString> nomes;
    const auto nome = [&](int id) {
        auto it = nomes.find(id);
        if (it == nomes.end())
            it = nomes.emplace(id, platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"),
                                                                   {{QStringLiteral("id"), id}}, QString())
                                       .trimmed())
                     .first;
        return it->second;
    };
    std::vector<LinhaPlanilhaComissao> linhas;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next()) {
        LinhaPlanilhaComissao base;
        base.emissao = dataCampo(r[0]);
        base.serie = texto(r[1]);
        base.numero = r[2].asInteger();
        base.cliente = texto(r[3]);
        base.codigoProduto = texto(r[4]);
        base.produto = texto(r[5]);
        base.precoTabela = r[6].asDecimal();
        base.quantidade = r[8].asDecimal();
        base.precoVenda = r[9].asDecimal();
        const Decimal totalNf = r[11].asDecimal();
        base.desconto = DescontoVenda(base.precoTabela, base.precoVenda, r[10].asDecimal(), totalNf);
        base.reducao = ReducaoComissao(reducoes, base.desconto);
        if (f.detalhada) {
            base.parcela = texto(r[21]);
            base.vencimento = dataCampo(r[22]);
            base.baixa = dataCampo(r[23]);
            const auto opcional = [](const platform::db::Field& campo) {
                return campo.isNull() ? std::optional<Decimal>() : std::optional<Decimal>(campo.asDecimal());
            };
            base.fracaoRecebida = FracaoRecebida(opcional(r[25]), opcional(r[24]), totalNf);
        }
        for (int n = 0; n < 5; ++n) {
            const int vendedor = r[12 + n].asInteger();
            if (vendedor < 1 || (f.idComissionado > 0 && vendedor != f.idComissionado))
                continue;
            LinhaPlanilhaComissao l = base;
            l.percentual = n == 0 ? r[7].asDecimal() : r[16 + n].asDecimal();
            l.comissionado = nome(vendedor);
            linhas.push_back(std::move(l));
        }
    }
    return linhas;
}

namespace {

// The system's masks are written with "," grouping and "." decimals.
QString formatoMascara(const QString& mascara) { return wb::numberFormatCode(mascara.trimmed()); }

}  // namespace

QString NomeFolhaPlanilha(const QString& nome)
{
    QString limpo;
    for (QChar c : nome.trimmed()) {
        static const QString proibidos = QStringLiteral("[]:*?/\\");
        if (c.unicode() < 32 || proibidos.contains(c))
            continue;
        limpo += c;
    }
    // A sheet name may neither start nor end with an apostrophe.
    while (limpo.startsWith(QLatin1Char('\'')))
        limpo.remove(0, 1);
    limpo = limpo.left(31);
    while (limpo.endsWith(QLatin1Char('\'')))
        limpo.chop(1);
    return limpo.trimmed().isEmpty() ? QStringLiteral("Plan1") : limpo.trimmed();
}

bool NomePlanilhaAceito(const QString& nome)
{
    const QString n = nome.trimmed();
    return !n.isEmpty() && !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) && !n.contains(QStringLiteral(".."))
           && !TemCaractereControle(n);
}

void GravaPlanilhaComissao(const QString& caminho, const QString& nomeFolha, const std::vector<LinhaPlanilhaComissao>& linhas,
                           bool detalhada, const QString& mascaraQuantidade, const QString& mascaraValor,
                           const std::function<void()>& aCadaLinha)
{
    const wb::CellFormat negrito{QString(), true, detalhada ? QStringLiteral("Calibri") : QString()};
    const wb::CellFormat valor{wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)"))};
    const wb::CellFormat percentual{wb::maskFormatCode(QStringLiteral("##0,00;\\(##0,00\\)"))};
    const wb::CellFormat quantidade{formatoMascara(mascaraQuantidade)};
    const wb::CellFormat unitario{formatoMascara(mascaraValor)};
    wb::Writer livro(caminho);
    wb::Sheet& folha = livro.addSheet(nomeFolha);
    QStringList titulos{QStringLiteral("Emissão"),       QStringLiteral("Série"),         QStringLiteral("Nº Doc."),
                        QStringLiteral("Cliente"),       QStringLiteral("Cód. Produto"),  QStringLiteral("Nome Produto"),
                        QStringLiteral("Preço Tabela"),  QStringLiteral("Comissão Tabela"), QStringLiteral("Qtde"),
                        QStringLiteral("Preço Venda"),   QStringLiteral("Desc. Venda"),   QStringLiteral("Red. Comissão"),
                        QStringLiteral("Comissionado"),  QStringLiteral("Comissão")};
    if (detalhada)
        titulos << QStringLiteral("Parcela") << QStringLiteral("Vencimento") << QStringLiteral("Recebimento");
    titulos << QStringLiteral("Valor Comissão");
    for (int c = 0; c < titulos.size(); ++c)
        folha.writeText(0, c, titulos[c], negrito);
    int r = 1;
    for (const LinhaPlanilhaComissao& l : linhas) {
        const QString n = QString::number(r + 1);
        if (l.emissao.isValid())
            folha.writeDate(r, 0, l.emissao);
        folha.writeText(r, 1, l.serie);
        folha.writeNumber(r, 2, l.numero);
        folha.writeText(r, 3, l.cliente);
        folha.writeText(r, 4, l.codigoProduto);
        folha.writeText(r, 5, l.produto);
        folha.writeDecimal(r, 6, l.precoTabela, valor);
        folha.writeDecimal(r, 7, l.percentual, percentual);
        folha.writeDecimal(r, 8, l.quantidade, quantidade);
        folha.writeDecimal(r, 9, l.precoVenda, unitario);
        folha.writeDecimal(r, 10, l.desconto, percentual);
        folha.writeDecimal(r, 11, l.reducao, percentual);
        folha.writeText(r, 12, l.comissionado);
        const double poFinal = l.percentual.toDouble() * (1 - l.reducao.toDouble() / 100);
        folha.writeFormula(r, 13, QStringLiteral("=H%1*(1-(L%1/100))").arg(n), poFinal, percentual);
        const double comissao = l.quantidade.toDouble() * l.precoVenda.toDouble() * (poFinal / 100);
        if (!detalhada) {
            folha.writeFormula(r, 14, QStringLiteral("=(I%1*J%1)*(N%1/100)").arg(n), comissao, valor);
        } else {
            folha.writeText(r, 14, l.parcela);
            if (l.vencimento.isValid())
                folha.writeDate(r, 15, l.vencimento);
            if (l.baixa.isValid())
                folha.writeDate(r, 16, l.baixa);
            const QString fracao = QString::number(l.fracaoRecebida, 'f', 13);
            folha.writeFormula(r, 17, QStringLiteral("=(I%1*J%1)*(N%1/100)*%2").arg(n, fracao), comissao * fracao.toDouble(), valor);
        }
        ++r;
        if (aCadaLinha)
            aCadaLinha();
    }
    folha.fitColumns();
    livro.close();
}

int GravaPlanilhaComissoesFuturas(const QString& caminho, Rows& linhas)
{
    const wb::CellFormat negrito{QString(), true};
    const wb::CellFormat valor{wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)"))};
    wb::Writer livro(caminho);
    wb::Sheet& folha = livro.addSheet();
    const QStringList titulos{QStringLiteral("Crédito"),      QStringLiteral("Documento"), QStringLiteral("Emissão"),
                              QStringLiteral("Cliente"),      QStringLiteral("Vlr Documento"), QStringLiteral("Vlr Dedução"),
                              QStringLiteral("Vlr Base"),     QStringLiteral("Vlr Comissão"), QStringLiteral("Principal"),
                              QStringLiteral("Comissionado"), QStringLiteral("Nossa Zodurad")};
    for (int c = 0; c < titulos.size(); ++c)
        folha.writeText(0, c, titulos[c], negrito);
    int r = 1;
    for (; !linhas.eof(); linhas.next(), ++r) {
        if (const QDate credito = dataCampo(linhas["DT_CREDITO"]); credito.isValid())
            folha.writeDate(r, 0, credito);
        folha.writeText(r, 1, texto(linhas["NO_DOCUMENTO"]));
        if (const QDate emissao = dataCampo(linhas["DT_EMISSAO"]); emissao.isValid())
            folha.writeDate(r, 2, emissao);
        folha.writeText(r, 3, texto(linhas["NM_PESQUISA"]));
        const Decimal operacao = linhas["VL_OPERACAO"].asDecimal();
        const Decimal base = linhas["VL_BASE_COMISSAO"].asDecimal();
        folha.writeDecimal(r, 4, operacao, valor);
        folha.writeDecimal(r, 5, operacao - base, valor);
        folha.writeDecimal(r, 6, base, valor);
        folha.writeDecimal(r, 7, linhas["VL_COMISSAO"].asDecimal(), valor);
        if (linhas["ID_VENDEDOR"].asInteger() == linhas["ID_VENDEDOR_COM"].asInteger())
            folha.writeText(r, 8, QStringLiteral("S"));
        folha.writeText(r, 9, texto(linhas["NM_PESSOA_VEN"]));
        folha.writeText(r, 10, texto(linhas["NM_PESSOA_EMP"]));
    }
    folha.fitColumns();
    livro.close();
    return r - 1;
}

}  // namespace reports::comissoes
