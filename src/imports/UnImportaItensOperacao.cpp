#include "imports/UnImportaItensOperacao.h"

#include "imports/UnImportaOperacaoComercial.h"
#include "platform/core/Decimal.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"

namespace imports {

using platform::db::Params;
using platform::db::Transaction;

namespace {

struct ItoColuna {
    int coluna;
    const char* campo;
    TipoCelula tipo;
};

using ItoT = TipoCelula;
const ItoColuna kItoColunas[] = {
    {3, "QT_PRODUTO", ItoT::Decimal},
    {4, "VL_UNITARIO", ItoT::Decimal},
    {5, "VL_DESCONTO", ItoT::Decimal},
    {6, "VL_UNIT_TABELA", ItoT::Decimal},
    {7, "VL_CUSTO_VENDA", ItoT::Decimal},
    {8, "ID_ORIGEM_MERC", ItoT::Inteiro},
    {9, "ID_TRIBUT_ICMS", ItoT::Inteiro},
    {10, "PO_ALIQ_ICMS", ItoT::Decimal},
    {11, "PO_REDUCAO_ICMS", ItoT::Decimal},
    {12, "VL_BASE_TOTAL_ICMS", ItoT::Decimal},
    {13, "VL_ICMS", ItoT::Decimal},
    {14, "VL_BASE_ICMS_SUBST", ItoT::Decimal},
    {15, "VL_ICMS_SUBST", ItoT::Decimal},
    {16, "PO_ALIQ_IPI", ItoT::Decimal},
    {17, "VL_BASE_IPI", ItoT::Decimal},
    {18, "VL_IPI", ItoT::Decimal},
    {19, "PO_COMISSAO", ItoT::Decimal},
    {20, "CT_REVENDEDOR", ItoT::Texto},
    {21, "VL_CUSTO_REAL", ItoT::Decimal},
};

const QString& itoInsert()
{
    static const QString sql = [] {
        QStringList campos{QStringLiteral("ID_NF_COMERCIO_ITEM"), QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("ID_PRODUTO"),
                           QStringLiteral("NM_PRODUTO"), QStringLiteral("CD_SITUACAO_TRIBUTARIA"), QStringLiteral("VL_TOTAL_AJUSTADO"),
                           QStringLiteral("VL_TOTAL")};
        QStringList params;
        for (const ItoColuna& c : kItoColunas)
            campos << QString::fromLatin1(c.campo);
        for (const QString& c : campos)
            params << QLatin1Char(':') + c.toLower();
        return QStringLiteral("insert into mov_nf_comercio_item (") + campos.join(QLatin1Char(',')) + QStringLiteral(") values (")
               + params.join(QLatin1Char(',')) + QLatin1Char(')');
    }();
    return sql;
}

}  // namespace

QString MensagemContagemItens(int lidos, int gravados)
{
    return MensagemContagemProdutos(lidos, gravados);
}

QString ImportaItensOperacao::SituacaoTributaria(const QString& origem, const QString& tributacao)
{
    return CompletaZerosEsquerda(origem.trimmed(), 1) + CompletaZerosEsquerda(tributacao.trimmed(), 2);
}

QString ImportaItensOperacao::ValidaLayout(const PlanilhaQuadro& p)
{
    const QString a1 = p.texto(1, 1).trimmed();
    if (!a1.isEmpty() && !InteiroCelulaImportacao(a1))
        return QStringLiteral("A planilha não está no layout da importação de produtos das operações: a coluna 1 da linha 1 "
                              "deveria ser o número da operação e é \"%1\".\nNenhum produto foi importado.")
            .arg(a1.left(60));
    return {};
}

ConfiguracaoQuadro ImportaItensOperacao::configuracao()
{
    ConfiguracaoQuadro c;
    c.folhaLog = QStringLiteral("Movimento Financeiro");
    c.tituloCodigo = QStringLiteral("Código do Produto");
    c.tituloNome = QStringLiteral("Numero Documento");
    c.colunaCodigo = 2;
    c.colunaNome = 1;
    c.colunaParada = 1;
    c.regraNomeLog = NomeLog::SemUltimos4;
    c.sufixoLog = QStringLiteral("_Log.xls");
    c.primeiraLinha = [](const PlanilhaQuadro&) { return 1; };
    c.validaLayout = [](const PlanilhaQuadro& p) { return ValidaLayout(p); };
    c.linhaLogOrdinal = false;
    c.tipoErroLinha = QStringLiteral("Erro na importação");
    c.descricaoErroLinha = [](const QString& erro) { return QStringLiteral("Erro ao salvar o registro, com a menssagem: ") + erro; };
    c.mensagemContagem = [](int lidos, int gravados) { return MensagemContagemItens(lidos, gravados); };
    c.aoDesfazerLinha = [this] { produtos_.clear(); };
    return c;
}

void ImportaItensOperacao::ImportaLinha(QuadroImportacao& q, Transaction& tr)
{
    const QString erroTipo = QStringLiteral("Erro na importação");
    const QString naoEncontrada = QStringLiteral("Não encontrada a operacação comercial correspondente.");
    // The operation: exactly one with the outside id (an id held by two
    // operations names neither).
    const auto externo = InteiroCelulaImportacao(q.celula(1));
    if (!externo || *externo > std::numeric_limits<int>::max() || *externo < std::numeric_limits<int>::min())
        return q.RecusaLinha(erroTipo, naoEncontrada);
    int idOperacao = 0;
    {
        int achadas = 0;
        for (platform::db::Rows r = platform::db::open(
                 tr, QStringLiteral("select first 2 id_nf_comercio from mov_nf_comercio where id_externo = :e"), {{"e", int(*externo)}});
             !r.eof(); r.next()) {
            idOperacao = r[0].asInteger();
            ++achadas;
        }
        if (achadas != 1)
            return q.RecusaLinha(erroTipo, naoEncontrada);
    }

    // Amounts before anything is written.
    Params valores;
    platform::Decimal quantidade, unitario;
    try {
        for (const ItoColuna& c : kItoColunas) {
            const QString texto = q.celulaAparada(c.coluna);
            if ((c.coluna == 3 || c.coluna == 4) && texto.isEmpty())
                throw CelulaInvalida(QStringLiteral("Coluna %1: valor não informado.").arg(c.coluna));
            QVariant v = ConverteCelulaImportacao(texto, c.tipo, c.coluna);
            if (c.coluna == 3)
                quantidade = v.value<platform::Decimal>();
            if (c.coluna == 4)
                unitario = v.value<platform::Decimal>();
            valores.emplace_back(QString::fromLatin1(c.campo).toLower(), std::move(v));
        }
        valores.emplace_back("vl_total_ajustado", ConverteCelulaImportacao(q.celulaAparada(24).left(24), ItoT::Decimal, 24));
    } catch (const CelulaInvalida& e) {
        return q.RecusaLinha(erroTipo, e.texto());
    }

    const QString codigo = q.celulaAparada(2);
    if (codigo.isEmpty())
        return q.RecusaLinha(erroTipo, QStringLiteral("Código do produto não informado."));
    if (codigo.size() > 60)
        return q.RecusaLinha(erroTipo, QStringLiteral("Código do produto com mais de 60 caracteres."));
    const QString chave = codigo.toUpper();
    QPair<int, QString> produto{0, QString()};
    bool novo = false;
    if (const auto i = produtos_.constFind(chave); i != produtos_.constEnd()) {
        produto = *i;
    } else if (platform::db::Rows r = platform::db::firstRow(
                   tr, QStringLiteral("select first 1 id_produto, nm_produto from cad_produto where upper(cd_produto) = :c order by id_produto"),
                   {{"c", chave}})) {
        produto = {r[0].asInteger(), r[1].asString()};
    } else {
        // A product of the sending installation not registered here: created
        // with the row's name and code, to be completed by hand.
        const QString nome = q.celulaAparada(23);
        try {
            const int id = int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PRODUTO_ID")));
            platform::db::exec(tr,
                               QStringLiteral("insert into cad_produto (id_produto, nm_produto, nm_produto_reduzido, ds_produto_nf, "
                                              "cd_produto, cd_produto_fab, st_loja_virtual, st_venda, qt_da_caixa, ds_unidade) "
                                              "values (:id, :n, :r, :n, :c, :c, 'S', 'S', 1, 'UN')"),
                               {{"id", id}, {"n", nome.isEmpty() ? QVariant() : QVariant(nome)}, {"r", nome.left(29)}, {"c", codigo}});
            produto = {id, nome};
        } catch (const std::exception& e) {
            return q.RecusaLinha(erroTipo, QStringLiteral("O produto ") + codigo + QStringLiteral(" não pôde ser incluído na tabela: ")
                                               + QString::fromStdString(e.what()));
        }
        novo = true;
    }
    produtos_.insert(chave, produto);

    Params p{
        {"id_nf_comercio_item", platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ITEM_ID"))},
        {"id_nf_comercio", idOperacao},
        {"id_produto", produto.first},
        {"nm_produto", produto.second},
        {"cd_situacao_tributaria", SituacaoTributaria(q.celula(8), q.celula(9))},
        // The total at the column's two decimals: 2,5 × 4,1234 = 10,3085 → 10,31.
        {"vl_total", platform::db::dec((quantidade * unitario).rounded(2))},
    };
    for (auto& v : valores)
        p.push_back(std::move(v));
    // The parameters bind by name: their order need not follow the columns'.
    platform::db::exec(tr, itoInsert(), p);
    // The warning only for a product that stays (its item was written).
    if (novo)
        q.EscreveLog(QStringLiteral("Aviso de alerta"),
                     QStringLiteral("O produto ") + codigo + QStringLiteral(" foi incluido na tabela. Complete os demais dados."));
    q.ContaGravado();
}

ResultadoQuadro ImportaPlanilhaItensOperacao(const QString& arquivo, platform::db::Database& banco,
                                             const QuadroImportacao::Progresso& progresso)
{
    ImportaItensOperacao importa;
    QuadroImportacao quadro(importa.configuracao(), banco);
    return quadro.Executa(
        arquivo, [&importa](QuadroImportacao& q, Transaction& tr) { importa.ImportaLinha(q, tr); }, progresso);
}

}  // namespace imports
