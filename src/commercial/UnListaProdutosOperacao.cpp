#include "commercial/UnListaProdutosOperacao.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnSituacoesOperacao.h"
#include "commercial/UnValoresTotaisOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "products/UnPlanilhaEntrada.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgresso.h"
#include "shared/UnTexto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <vector>

using platform::Decimal;
using platform::db::dec;
using platform::db::Rows;
namespace wb = platform::workbook;

namespace commercial {

namespace {

const QString kListaAguarde = QStringLiteral("Aguarde ...");
const QString kListaRodape = QStringLiteral("Aguarde o processamento...");

// The progress window of a save or capture, closed on every way out.
struct ProgressoLista {
    ProgressoLista(const QString& titulo, int maximo)
    {
        MostraProgresso();
        IniciaProgresso(kListaAguarde, titulo, kListaRodape, 1, maximo > 0 ? maximo : 1);
    }
    ~ProgressoLista() { FechaProgresso(); }
    ProgressoLista(const ProgressoLista&) = delete;
    ProgressoLista& operator=(const ProgressoLista&) = delete;
};

// The places a mask of the system keeps ("###,##0.000" keeps three); `padrao`
// for an empty mask.
int listaCasasMascara(const QString& mascara, int padrao)
{
    const qsizetype ponto = mascara.indexOf(QLatin1Char('.'));
    if (mascara.trimmed().isEmpty())
        return padrao;
    if (ponto < 0)
        return 0;
    int casas = 0;
    for (qsizetype i = ponto + 1; i < mascara.size() && (mascara[i] == QLatin1Char('0') || mascara[i] == QLatin1Char('#')); ++i)
        ++casas;
    return std::min(casas, 4);
}

// The kinds of cell of the ICMS details.
enum class TipoColunaLista { Texto, Valor, Porcentagem };

struct ColunaICMSLista {
    const char* titulo;
    const char* campo;
    TipoColunaLista tipo;
};

// Columns E to AE of the ICMS details.
const std::array<ColunaICMSLista, 27> kListaColunasICMS{{
    {"CFOP", "CD_CFOP", TipoColunaLista::Texto},
    {"NCM", "DS_CODIGO_IPI", TipoColunaLista::Texto},
    {"EX da TIPI", "CD_EX_TIPI", TipoColunaLista::Texto},
    {"Grupo de Tributação ICMS", "DS_GRUPO_ICMS", TipoColunaLista::Texto},
    {"Origem da Mercadoria", "DS_ORIGEM_MERC", TipoColunaLista::Texto},
    {"Regra do ICMS Aplicada", "DS_REGRA_ICMS", TipoColunaLista::Texto},
    {"CST ICMS", "CD_SITUACAO_TRIBUTARIA", TipoColunaLista::Texto},
    {"CSOSN", "CD_CSOSN", TipoColunaLista::Texto},
    {"cBenef", "CD_BENEF", TipoColunaLista::Texto},
    {"Valor dos Produtos", "VL_TOTAL", TipoColunaLista::Valor},
    {"% ICMS", "PO_ALIQ_ICMS", TipoColunaLista::Porcentagem},
    {"% Redução ICMS", "PO_REDUCAO_ICMS", TipoColunaLista::Porcentagem},
    {"Valor Tributado", "VL_BASE_TOTAL_ICMS", TipoColunaLista::Valor},
    {"Valor Isento", "VL_BASE_ISENTO_ICMS", TipoColunaLista::Valor},
    {"Valor Outras", "VL_BASE_OUTRAS_ICMS", TipoColunaLista::Valor},
    {"Valor ICMS", "VL_ICMS", TipoColunaLista::Valor},
    {"Base Diferimento", "VL_ICMS_OP", TipoColunaLista::Valor},
    {"% Diferimento", "PO_DIF_ICMS", TipoColunaLista::Porcentagem},
    {"Valor ICMS Diferido", "VL_ICMS_DIF", TipoColunaLista::Valor},
    {"Base ICMS/ST", "VL_BASE_ICMS_SUBST", TipoColunaLista::Valor},
    {"% ICMS/ST", "PO_ICMS_SUBST", TipoColunaLista::Porcentagem},
    {"% Redução BC ST", "PO_REDUCAO_ICMS_ST", TipoColunaLista::Porcentagem},
    {"% MVA", "PO_VAL_AGREGADO", TipoColunaLista::Porcentagem},
    {"Valor ICMS/ST", "VL_ICMS_SUBST", TipoColunaLista::Valor},
    {"CEST", "CD_CEST", TipoColunaLista::Texto},
    {"Aplicada Carga Média", "ST_CARGA_MEDIA", TipoColunaLista::Texto},
    {"Usada BC Real p/ ST", "ST_BASE_REAL_ICMS_ST", TipoColunaLista::Texto},
}};

constexpr int kListaPrimeiraICMS = 4;  // column E

// The columns of the totals row (N, Q, R, S, T, W, X, AB), by the field summed.
bool listaSomadaNoTotal(const char* campo)
{
    for (const char* c : {"VL_TOTAL", "VL_BASE_TOTAL_ICMS", "VL_BASE_ISENTO_ICMS", "VL_BASE_OUTRAS_ICMS", "VL_ICMS",
                          "VL_ICMS_DIF", "VL_BASE_ICMS_SUBST", "VL_ICMS_SUBST"})
        if (qstrcmp(c, campo) == 0)
            return true;
    return false;
}

QString listaSimNao(const QString& flag, const char* sim) { return flag == QLatin1String(sim) ? QStringLiteral("SIM") : QStringLiteral("NÃO"); }

const QString kListaSqlItens = QStringLiteral(
    "select i.nm_produto, p.cd_produto, p.cd_produto_fab, i.qt_produto, i.vl_unitario, i.cd_cfop, p.ds_codigo_ipi,"
    " p.cd_ex_tipi, g.ds_grupo_icms, o.ds_origem_merc, ri.ds_regra_icms, i.cd_situacao_tributaria, i.cd_csosn,"
    " i.cd_benef, i.vl_total, i.po_aliq_icms, i.po_reducao_icms, i.vl_base_total_icms, i.vl_base_isento_icms,"
    " i.vl_base_outras_icms, i.vl_icms, i.vl_icms_op, i.po_dif_icms, i.vl_icms_dif, i.vl_base_icms_subst,"
    " i.po_icms_subst, ri.po_reducao_icms_st, ri.po_val_agregado, i.vl_icms_subst, p.cd_cest, ri.st_carga_media,"
    " ri.st_base_real_icms_st"
    " from mov_nf_comercio_item i"
    " inner join cad_produto p on (p.id_produto = i.id_produto)"
    " left join tab_grupo_icms g on (g.id_grupo_icms = p.id_grupo_icms)"
    " left join fix_origem_merc o on (o.id_origem_merc = p.id_origem_merc)"
    " left join tab_regra_icms ri on (ri.id_regra_icms = i.id_regra_icms)"
    " where i.id_nf_comercio = :id order by i.no_item, i.id_nf_comercio_item");

// The operation's fiscal header for sheet "Operação": the first billing
// address of each person gives its state.
const QString kListaSqlCabecalho = QStringLiteral(
    "select n.cd_interno, n.nm_natureza_interno, mc.dt_emissao, emp.nm_pessoa as nm_empresa,"
    " emp.no_cnpj_cpf as cnpj_empresa,"
    " (select first 1 c.sg_estado from cad_end_pessoa e inner join tab_cidade c on (c.id_cidade = e.id_cidade)"
    "   where e.id_pessoa = mc.id_empresa and e.st_fatura = 'S' order by e.id_end_pessoa) as uf_empresa,"
    " re.ds_opcao_tabela as regime_empresa, cli.nm_pessoa as nm_cliente, cli.no_cnpj_cpf as cnpj_cliente,"
    " cli.no_ie_rg, cli.cd_produtor,"
    " (select first 1 c.sg_estado from cad_end_pessoa e inner join tab_cidade c on (c.id_cidade = e.id_cidade)"
    "   where e.id_pessoa = mc.id_destinatario_remetente and e.st_fatura = 'S' order by e.id_end_pessoa) as uf_cliente,"
    " cli.ct_contribuinte_icms, cli.ct_categoria, rc.ds_opcao_tabela as regime_cliente"
    " from mov_nf_comercio mc"
    " left join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
    " left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
    " left join tab_opcao_tabela re on (re.id_opcao_tabela = emp.id_regime_tributario)"
    " left join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente)"
    " left join tab_opcao_tabela rc on (rc.id_opcao_tabela = cli.id_regime_tributario_federal)"
    " where mc.id_nf_comercio = :id");

void listaEscreveOperacao(wb::Sheet& s, int idNfComercio)
{
    const wb::CellFormat negrito{QString(), true};
    static const char* const rotulos[] = {"Código Nat. Operação", "Natureza de Operação", "Emissão", "Emitente", "CNPJ",
                                          "UF Origem", "Regime Tributário Emitente", "Destinatário", "CNPJ / CPF",
                                          "IE / RG", "Inscr. Produtor Rural", "UF", "Contribuinte do ICMS",
                                          "Consumidor Final", "Regime Tributário Cliente"};
    for (int i = 0; i < 15; ++i)
        s.writeText(i, 0, QString::fromUtf8(rotulos[i]), negrito);
    Rows r = platform::db::open(transacaoTelas(), kListaSqlCabecalho, {{QStringLiteral("id"), idNfComercio}});
    if (r.eof())
        return;
    auto t = [&r](const char* campo) { return r[campo].asString().trimmed(); };
    const QStringList valores{t("CD_INTERNO"), t("NM_NATUREZA_INTERNO"), QString(), t("NM_EMPRESA"), t("CNPJ_EMPRESA"),
                              t("UF_EMPRESA"), t("REGIME_EMPRESA"), t("NM_CLIENTE"), t("CNPJ_CLIENTE"), t("NO_IE_RG"),
                              t("CD_PRODUTOR"), t("UF_CLIENTE"), listaSimNao(t("CT_CONTRIBUINTE_ICMS"), "S"),
                              listaSimNao(t("CT_CATEGORIA"), "C"), t("REGIME_CLIENTE")};
    for (int i = 0; i < valores.size(); ++i)
        s.writeText(i, 1, valores[i]);
    if (!r["DT_EMISSAO"].isNull())
        s.writeDate(2, 1, r["DT_EMISSAO"].asDate(), wb::CellFormat{QStringLiteral("dd/mm/yyyy")});
}

}  // namespace

QString NomeArquivoListaLimpo(const QString& nome)
{
    QString limpo = RemovePontos(nome);
    limpo.remove(QLatin1Char('/'));
    limpo.remove(QLatin1Char('\\'));
    return limpo.trimmed();
}

QString PreparaArquivoListaProdutos(const QString& nome)
{
    using platform::ui::refuse;
    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Excel"));
    if (!QDir().mkpath(pasta))
        refuse(QStringLiteral("Não pode ser Criado o Diretório ") + pasta);
    const QString limpo = NomeArquivoListaLimpo(nome);
    if (limpo.isEmpty())
        refuse(QStringLiteral("Informe o nome do arquivo."));
    const QString caminho = QDir(pasta).filePath(limpo + QStringLiteral(".xlsx"));
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho))
        refuse(QStringLiteral("Não foi possivel deletar o arquivo ") + limpo + QStringLiteral("\rFeche este arquivo caso esteja em uso."));
    return caminho;
}

int SalvaListaProdutos(int idNfComercio, const QString& caminho, const OpcoesListaProdutos& opcoes)
{
    auto& tr = transacaoTelas();
    const auto& mascaras = shared::displayMasks();
    const wb::CellFormat negrito{QString(), true};
    const wb::CellFormat fQuantidade{wb::maskFormatCode(TrocaPontoVirgula(mascaras.sMascaraQuantidade.trimmed()))};
    const QString mascaraValor = mascaras.sMascaraValor.trimmed().isEmpty() ? QStringLiteral("#,##0.00")
                                                                             : mascaras.sMascaraValor.trimmed();
    const wb::CellFormat fPreco{wb::maskFormatCode(QStringLiteral("\"R$ \"") + TrocaPontoVirgula(mascaraValor))};
    const wb::CellFormat fValor{wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)"))};
    const wb::CellFormat fPorcentagem{wb::maskFormatCode(QStringLiteral("##0,00;\\(##0,00\\)"))};
    const wb::CellFormat fValorTotal{fValor.numberFormat, true};

    const int quantos = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from mov_nf_comercio_item where id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}}, 0);

    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet(QStringLiteral("Produtos"));
    wb::Sheet* operacao = opcoes.detalhesICMS ? &w.addSheet(QStringLiteral("Operação")) : nullptr;
    s.writeText(0, 0, QStringLiteral("Descrição do Produto"), negrito);
    s.writeText(0, 1, opcoes.codigoFabricante ? QStringLiteral("Código Fabricante") : QStringLiteral("Código Interno"), negrito);
    s.writeText(0, 2, QStringLiteral("Qtde"), negrito);
    if (!opcoes.semPreco)
        s.writeText(0, 3, QStringLiteral("Valor Unitário"), negrito);
    if (opcoes.detalhesICMS)
        for (size_t c = 0; c < kListaColunasICMS.size(); ++c)
            s.writeText(0, kListaPrimeiraICMS + int(c), QString::fromUtf8(kListaColunasICMS[c].titulo), negrito);

    std::vector<Decimal> somas(kListaColunasICMS.size());
    int linha = 1;
    {
        ProgressoLista progresso(QStringLiteral("Exportando produtos..."), quantos);
        for (Rows r = platform::db::stream(tr, kListaSqlItens, {{QStringLiteral("id"), idNfComercio}}); !r.eof(); r.next()) {
            IncrementaProgresso();
            s.writeText(linha, 0, r["NM_PRODUTO"].asString());
            s.writeText(linha, 1, (opcoes.codigoFabricante ? r["CD_PRODUTO_FAB"] : r["CD_PRODUTO"]).asString());
            s.writeDecimal(linha, 2, r["QT_PRODUTO"].asDecimal(), fQuantidade);
            if (!opcoes.semPreco)
                s.writeDecimal(linha, 3, r["VL_UNITARIO"].asDecimal(), fPreco);
            if (opcoes.detalhesICMS) {
                for (size_t c = 0; c < kListaColunasICMS.size(); ++c) {
                    const ColunaICMSLista& col = kListaColunasICMS[c];
                    const int coluna = kListaPrimeiraICMS + int(c);
                    const auto campo = r[col.campo];
                    if (col.tipo == TipoColunaLista::Texto) {
                        QString texto = campo.asString().trimmed();
                        if (qstrcmp(col.campo, "ST_CARGA_MEDIA") == 0 || qstrcmp(col.campo, "ST_BASE_REAL_ICMS_ST") == 0)
                            texto = listaSimNao(texto, "S");
                        s.writeText(linha, coluna, texto);
                    } else {
                        const Decimal v = campo.asDecimal();
                        s.writeDecimal(linha, coluna, v, col.tipo == TipoColunaLista::Valor ? fValor : fPorcentagem);
                        somas[c] += v;
                    }
                }
            }
            ++linha;
        }
    }
    if (opcoes.detalhesICMS) {
        s.writeText(linha, 0, QStringLiteral("TOTAL"), negrito);
        for (size_t c = 0; c < kListaColunasICMS.size(); ++c) {
            if (!listaSomadaNoTotal(kListaColunasICMS[c].campo))
                continue;
            const QString letra = wb::cellReference(0, kListaPrimeiraICMS + int(c)).chopped(1);
            s.writeFormula(linha, kListaPrimeiraICMS + int(c),
                           QStringLiteral("=SUM(") + letra + QStringLiteral("2:") + letra + QString::number(linha)
                               + QLatin1Char(')'),
                           somas[c], fValorTotal);
        }
        listaEscreveOperacao(*operacao, idNfComercio);
        operacao->fitColumns();
    }
    s.fitColumns();
    w.close();
    return linha - 1;
}

QString MensagemCaptura(const ResultadoCaptura& r)
{
    if (r.primeiraLinhaVazia)
        return QStringLiteral("Nenhum produto foi capturado: a linha 2 da planilha não tem a descrição do produto (coluna A).");
    if (r.falhas > 0)
        return QStringLiteral("Houveram problemas na captura de produtos. ")
               + shared::formatMasked(Decimal(r.falhas), QStringLiteral("###,##0"))
               + QStringLiteral(" produto(s) não puderam ser capturados.");
    return QStringLiteral("Captura de produtos realizada com sucesso. ")
           + shared::formatMasked(Decimal(r.capturados), QStringLiteral("###,##0")) + QStringLiteral(" produto(s) foram capturados.");
}

ResultadoCaptura CapturaListaProdutos(int idNfComercio, const QString& arquivo, const OpcoesListaProdutos& opcoes,
                                      int usuario)
{
    using platform::ui::refuse;
    auto& c = shared::mainConnection();
    auto& tr = transacaoTelas();
    if (SituacaoOperacao(idNfComercio) != 1)
        refuse(QStringLiteral("Para capturar uma lista de produtos o documento deve estar com a situação ABERTO."));
    if (arquivo.trimmed().isEmpty() || !QFileInfo(arquivo).isFile())
        refuse(QStringLiteral("Não foi possivel encontrar o arquivo ") + arquivo);
    const products::PlanilhaEntrada planilha = products::LePlanilhaEntrada(
        arquivo, QStringLiteral("O sistema não conseguiu abrir o Arquivo ") + arquivo
                     + QStringLiteral(": ele não é uma planilha do Excel (.xlsx ou .xls) que possa ser lida."));

    ResultadoCaptura res;
    // The first row needs its description; the rows after it, a quantity.
    if (planilha.texto(1, 0).isEmpty()) {
        res.primeiraLinhaVazia = true;
        return res;
    }
    const auto& mascaras = shared::displayMasks();
    const int casasQuantidade = std::min(listaCasasMascara(mascaras.sMascaraQuantidade, 3), 3);
    const int casasPreco = listaCasasMascara(mascaras.sMascaraValor, 4);

    platform::db::UnitOfWork unidade(tr, {});
    platform::db::Query produto(&c.IBDezeridi, &tr);
    produto.setSql(QStringLiteral("select first 1 id_produto, ds_produto_nf from cad_produto where ")
                   + (opcoes.codigoFabricante ? QStringLiteral("cd_produto_fab") : QStringLiteral("cd_produto"))
                   + QStringLiteral(" = :codigo order by id_produto"));
    platform::db::Query insere(&c.IBDezeridi, &tr);
    insere.setSql(QStringLiteral(
        "insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, id_produto, nm_produto, qt_produto,"
        " vl_unitario, vl_total, po_comissao, no_kit, qt_kit, qt_produto_kit, no_item, ds_observacoes,"
        " st_manter_comissao, st_manter_preco, st_fixar_cfop) values (gen_id(gen_mov_nf_comercio_item_id, 1), :nf,"
        " :produto, :nome, :qt, :unitario, :total, 0, 1, 1, :qt, 1, '', 'N', 'N', 'N')"));

    ProgressoLista progresso(QStringLiteral("Importando produtos..."), planilha.linhas());
    for (int linha = 1; linha < planilha.linhas() && (linha == 1 || !planilha.texto(linha, 2).isEmpty()); ++linha) {
        IncrementaProgresso();
        try {
            const QString codigo = planilha.texto(linha, 1).trimmed();
            produto.close();
            produto.setParam(QStringLiteral("codigo"), codigo);
            produto.open();
            if (codigo.isEmpty() || produto.eof()) {
                ++res.falhas;
                continue;
            }
            const int idProduto = produto.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
            QString descricao = planilha.texto(linha, 0);
            if (descricao.trimmed().isEmpty())
                descricao = produto.fieldByName(QStringLiteral("DS_PRODUTO_NF")).asString();
            const std::optional<Decimal> lida = planilha.decimal(linha, 2);
            std::optional<Decimal> preco = Decimal();
            if (!opcoes.semPreco && !planilha.texto(linha, 3).isEmpty())
                preco = planilha.decimal(linha, 3);
            if (!lida || !preco) {
                ++res.falhas;
                continue;
            }
            const Decimal quantidade = lida->rounded(casasQuantidade);
            const Decimal total = Arredonda(*lida * *preco, 2);
            insere.setParam(QStringLiteral("nf"), idNfComercio);
            insere.setParam(QStringLiteral("produto"), idProduto);
            insere.setParam(QStringLiteral("nome"), descricao);
            insere.setParam(QStringLiteral("qt"), dec(quantidade));
            insere.setParam(QStringLiteral("unitario"), dec(preco->rounded(casasPreco)));
            insere.setParam(QStringLiteral("total"), dec(total));
            insere.exec();
            ++res.capturados;
        } catch (const platform::SilentAbort&) {
            throw;
        } catch (const std::exception&) {
            ++res.falhas;
        }
    }
    produto.close();
    GravaLog(16, idNfComercio, usuario, &tr);
    unidade.commit();
    return res;
}

}  // namespace commercial
