#include "imports/UnImportaProdutos.h"
#include "shared/UnDatas.h"

#include "platform/core/Decimal.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnTexto.h"

#include <QDate>

namespace imports {

using platform::db::Params;
using platform::db::Transaction;

namespace {

const QString kProTipoFaltou = QStringLiteral("Faltou Informação");

// Conversion A: apostrophes as double quotes, trimmed, cut, trimmed.
QString proA(const QuadroImportacao& q, int coluna, int n)
{
    return CortaTexto(q.celula(coluna).replace(QLatin1Char('\''), QLatin1Char('"')).trimmed(), n);
}
// Conversion B: trimmed, cut, trimmed.
QString proB(const QuadroImportacao& q, int coluna, int n) { return CortaTexto(q.celula(coluna).trimmed(), n); }

QVariant proTexto(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

const char* proNomeColuna(int coluna)
{
    switch (coluna) {
    case 11: return "Preço de Compra";
    case 12: return "Preço de Custo";
    case 13: return "Preço Mínimo";
    case 14: return "Preço Máximo";
    case 15: return "Preço de Atacado";
    case 16: return "Preço de Venda";
    case 18: return "Estoque Mínimo";
    case 19: return "Estoque Máximo";
    case 20: return "Peso Bruto";
    case 21: return "Peso Líquido";
    case 24: return "Alíquota de IPI";
    case 26: return "Meses de Garantia";
    case 27: return "Comissão";
    case 35: return "Comprimento";
    case 36: return "Largura";
    case 37: return "Altura";
    case 38: return "Quantidade da Caixa";
    case 39: return "Markup Mínimo";
    case 40: return "Markup Atacado";
    case 41: return "Markup Varejo";
    default: return "";
    }
}

[[noreturn]] void proNaoConverte(int coluna, const QString& texto, const char* tipo)
{
    throw ErroConversaoProduto(QStringLiteral("\"%1\" não é um %2 válido (coluna %3, %4).")
                                   .arg(texto, QString::fromUtf8(tipo))
                                   .arg(coluna)
                                   .arg(QString::fromUtf8(proNomeColuna(coluna)))
                                   .toStdString());
}

// A number cell (decimal comma, thousands groups allowed): null when empty.
QVariant proNumero(const QuadroImportacao& q, int coluna, int n)
{
    const QString t = proB(q, coluna, n);
    if (t.isEmpty())
        return {};
    const std::optional<platform::Decimal> v = platform::Decimal::parseBrazilian(t);
    if (!v)
        proNaoConverte(coluna, t, "número");
    return platform::db::dec(*v);
}

QVariant proInteiro(const QuadroImportacao& q, int coluna, int n)
{
    const QString t = proB(q, coluna, n);
    if (t.isEmpty())
        return {};
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        proNaoConverte(coluna, t, "número inteiro");
    return v;
}

}  // namespace

QString CortaTexto(const QString& texto, int n) { return texto.left(n).trimmed(); }

QString FormataNcmPlanilha(const QString& texto)
{
    QString d = RemoveCaracteresEspeciais(texto).trimmed();
    d.remove(QLatin1Char('.'));
    d.remove(QLatin1Char(' '));
    // The mask "####.##.##": the characters in turn, the dots between.
    QString r = d.left(4);
    if (d.size() > 4)
        r += QLatin1Char('.') + d.mid(4, 2);
    if (d.size() > 6)
        r += QLatin1Char('.') + d.mid(6, 2);
    return r.left(10);
}

QString TituloPrimeiraColunaProdutos() { return QStringLiteral("Nome do Produto"); }

ConfiguracaoQuadro ImportaProdutos::configuracao()
{
    ConfiguracaoQuadro c;
    c.folhaLog = QStringLiteral("Produtos");
    c.tituloCodigo = QStringLiteral("Código");
    c.tituloNome = QStringLiteral("Produto");
    c.colunaCodigo = 4;
    c.colunaNome = 1;
    c.colunaParada = 1;
    c.regraNomeLog = NomeLog::SemUltimos4;
    c.linhaLogOrdinal = false;
    c.pulaLinha = [](const QuadroImportacao& q) {
        return q.celulaAparada(1).left(15) == TituloPrimeiraColunaProdutos();
    };
    c.tipoErroLinha = QStringLiteral("Erro na gravação dos dados");
    c.descricaoErroLinha = [](const QString& erro) { return erro; };
    // Any error a row step lets out (a cell its column cannot take, a
    // failing lookup) stops the run at that row; a failing save is logged
    // by the step itself and the run goes on.
    c.continuaAposErro = [this](const QString& erro) {
        linhaInterrupcao_ = linhaAtual_;
        motivoInterrupcao_ = erro;
        return false;
    };
    c.mensagensAposInterrupcao = true;
    c.mensagemContagem = [this](int lidos, int gravados) {
        if (linhaInterrupcao_ == 0)
            return MensagemContagemProdutos(lidos, gravados);
        return QStringLiteral("Houve um erro na gravação dos dados !\nImportação interrompida na linha %1: %2\n"
                              "Quantidade de registros lidos: %3\nQuantidade de registros gravados: %4")
            .arg(linhaInterrupcao_)
            .arg(motivoInterrupcao_)
            .arg(lidos)
            .arg(gravados);
    };
    // Rows share a transaction committed every 100 rows, each under a
    // savepoint: a refused or failing row still leaves nothing.
    c.linhasPorTransacao = 100;
    c.aoDesfazerLinha = [this] { esquece(); };
    return c;
}

void ImportaProdutos::esquece()
{
    cadastros_.clear();
    grupoCusto_ = -1;
}

void ImportaProdutos::ImportaLinha(QuadroImportacao& q, Transaction& tr)
{
    linhaAtual_ = q.LinhaAtual;
    const QString nome = proA(q, 1, 100);
    const QString codigo = proA(q, 4, 13);
    const QString codigoNF = proA(q, 5, 13);

    // The checks, before anything is looked up or created; each failed one
    // writes its own log line.
    bool segue = true;
    if (nome.isEmpty())
        q.RecusaLinha(kProTipoFaltou, QStringLiteral("Não tem o Nome do Produto"));
    if (codigo.isEmpty())
        q.RecusaLinha(kProTipoFaltou, QStringLiteral("Não tem o Código do Produto"));
    if (!codigoNF.isEmpty()
        && platform::db::exists(tr, QStringLiteral("select 1 from cad_produto where cd_produto_fab = :c"), {{"c", codigoNF}})) {
        q.RecusaLinha(QStringLiteral("Não Incluído"), QStringLiteral("Código p/ NF já cadastrado"));
        segue = false;
    }

    // The product: by its code, by its name when no product has the code.
    int idProduto = 0;
    if (segue) {
        // One statement: the product of the code and the product of the name.
        int porCodigo = 0, porNome = 0;
        {
            platform::db::Rows r = platform::db::open(
                tr,
                QStringLiteral("select min(iif(cd_produto = :c, id_produto, null)), min(iif(nm_produto = :n, id_produto, null))"
                               " from cad_produto where cd_produto = :c or nm_produto = :n"),
                {{"c", codigo.isEmpty() ? QVariant() : QVariant(codigo)}, {"n", nome.isEmpty() ? QVariant() : QVariant(nome)}});
            if (!r.eof()) {
                porCodigo = r[0].isNull() ? 0 : r[0].asInteger();
                porNome = r[1].isNull() ? 0 : r[1].asInteger();
            }
        }
        idProduto = porCodigo != 0 ? porCodigo : porNome;
        if (idProduto != 0 && !opcoes_.atualizar) {
            q.RecusaLinha(QStringLiteral("Não Atualizado"), QStringLiteral("Produto já cadastrado e não foram atualizados os dados"));
            segue = false;
        } else if (porCodigo != 0 && porNome != 0 && porCodigo != porNome) {
            q.RecusaLinha(QStringLiteral("Não Atualizado"),
                          QStringLiteral("O código é de um produto e o nome é de outro; nenhum dos dois foi alterado"));
            segue = false;
        }
    }
    if (segue && !ValidaCaracteresPlanilha(RemoveCaractere(CortaTexto(q.celula(4).trimmed(), 13), QLatin1Char(' ')).toUpper()))
        q.RecusaLinha(QStringLiteral("Informação Inválida"), QStringLiteral("Código do Produto com caracteres inválidos"));
    if (q.LinhaRecusada)
        return;

    const bool insere = idProduto == 0;
    Params campos;
    auto poe = [&campos](const char* campo, const QVariant& v) { campos.emplace_back(QString::fromLatin1(campo), v); };

    // The numbers first: a cell that does not convert stops the run before
    // anything of the row is written.
    const QVariant vlCompra = proNumero(q, 11, 16), vlCusto = proNumero(q, 12, 16), vlMinimo = proNumero(q, 13, 16),
                   vlMaximo = proNumero(q, 14, 16), vlAtacado = proNumero(q, 15, 16), vlVenda = proNumero(q, 16, 16);
    const QVariant qtMin = proInteiro(q, 18, 6), qtMax = proInteiro(q, 19, 6);
    const QVariant pesoBruto = proNumero(q, 20, 9), pesoLiquido = proNumero(q, 21, 9);
    const QVariant ipi = proNumero(q, 24, 5);
    const QVariant garantia = proInteiro(q, 26, 3);
    const QVariant comissao = proNumero(q, 27, 5);
    const QVariant comprimento = proNumero(q, 35, 5), largura = proNumero(q, 36, 5), altura = proNumero(q, 37, 5);
    const QVariant qtCaixa = proInteiro(q, 38, 10);
    const QVariant markupMinimo = proNumero(q, 39, 9), markupAtacado = proNumero(q, 40, 9), markupVarejo = proNumero(q, 41, 9);

    poe("NM_PRODUTO", nome);
    QString dsNF = proA(q, 2, 100);
    if (dsNF.isEmpty())
        dsNF = CortaTexto(nome, 100);
    poe("DS_PRODUTO_NF", proTexto(dsNF));
    QString reduzido = proA(q, 3, 29);
    if (reduzido.isEmpty())
        reduzido = CortaTexto(dsNF, 29);
    poe("NM_PRODUTO_REDUZIDO", proTexto(reduzido));
    poe("CD_PRODUTO", codigo);
    poe("CD_PRODUTO_FAB", codigoNF.isEmpty() ? QVariant(CortaTexto(codigo, 13)) : QVariant(codigoNF));
    if (const QString local = proA(q, 6, 10); !local.isEmpty())
        poe("CD_LOCAL", local);
    if (const QString ncm = q.celulaAparada(25); !ncm.isEmpty())
        poe("DS_CODIGO_IPI", proTexto(FormataNcmPlanilha(ncm)));
    if (const int id = LocalizaPessoa(tr, proA(q, 7, 50), true))
        poe("ID_FABRICA", id);
    if (const int id = LocalizaCadastro(tr, Cadastro::TipoProduto, proA(q, 8, 30)))
        poe("ID_TP_PRODUTO", id);
    if (const int id = LocalizaCadastro(tr, Cadastro::GrupoProduto, proA(q, 9, 30)))
        poe("ID_GR_PRODUTO", id);
    if (const int id = LocalizaCadastro(tr, Cadastro::Atividade, proA(q, 10, 30)))
        poe("ID_ATIVIDADE", id);
    {
        const QString origem = proB(q, 22, 1);
        poe("ID_ORIGEM_MERC", origem.size() == 1 && origem[0] >= QLatin1Char('0') && origem[0] <= QLatin1Char('8')
                                  ? origem.toInt()
                                  : 0);
    }
    if (const int id = LocalizaCadastro(tr, Cadastro::GrupoIcms, proA(q, 23, 50)))
        poe("ID_GRUPO_ICMS", id);
    poe("VL_COMPRA", vlCompra);
    poe("VL_CUSTO", vlCusto);
    poe("VL_MINIMO", vlMinimo);
    poe("VL_MAXIMO", vlMaximo);
    poe("VL_VENDA", vlVenda);
    poe("VL_ATACADO", vlAtacado);
    const QString unidade = proB(q, 17, 3);
    poe("DS_UNIDADE", unidade.isEmpty() ? QStringLiteral("UN") : unidade);
    poe("QT_ESTOQUE_MIN", qtMin);
    poe("QT_ESTOQUE_MAX", qtMax);
    poe("PESO_BRUTO", pesoBruto);
    poe("PESO_LIQUIDO", pesoLiquido);
    poe("PO_ALIQUOTA_IPI", ipi);
    poe("QT_MESES_GARANTIA", garantia);
    poe("PO_COMISSAO", comissao);
    poe("NM_WEB_SITE", proTexto(proA(q, 28, 100)));
    poe("ST_VENDA", proTexto(proB(q, 29, 1)));
    poe("ST_LOJA_VIRTUAL", proTexto(proB(q, 30, 1)));
    poe("NO_REGISTRO", proTexto(proB(q, 31, 15)));
    // The cost group "GERAL" for every row filled, then the cost centre.
    GrupoCustoGeral(tr);
    if (const int id = LocalizaCadastro(tr, Cadastro::CentroCusto, proA(q, 32, 30)))
        poe("ID_CENTRO_CUSTO", id);
    const QString fornecedor = proA(q, 33, 50);
    const int idFornecedor = fornecedor.isEmpty() ? 0 : LocalizaPessoa(tr, fornecedor, false);
    poe("TX_DADOS_ADICIONAIS", proTexto(proA(q, 34, 250)));
    poe("VL_COMPRIMENTO", comprimento);
    poe("VL_LARGURA", largura);
    poe("VL_ALTURA", altura);
    poe("QT_DA_CAIXA", qtCaixa);
    if (!markupMinimo.isNull())
        poe("VL_MARKUP_MINIMO", markupMinimo);
    if (!markupAtacado.isNull())
        poe("VL_MARKUP_ATACADO", markupAtacado);
    if (!markupVarejo.isNull())
        poe("VL_MARKUP_VAREJO", markupVarejo);
    poe("CD_GTIN", proTexto(proB(q, 42, 14)));

    // The fixed values go into a new product only: an update keeps the
    // fiscal, kit and lot settings the sheet does not carry.
    if (insere) {
        for (const char* c : {"CT_OUTROS_2", "CT_OUTROS_3", "CT_OUTROS_4", "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7", "CT_OUTROS_8",
                              "CT_OUTROS_9", "ST_SELECIONADO", "ST_MOSTRA_ESTOQUE_LOJA_VIRTUAL", "ST_MOSTRAR_ESTOQUE_COMPOSICAO",
                              "ST_MONTAGEM", "ST_DISPONIVEL_COMPRA", "ST_DESCONTO_VENDA", "ST_CONTROLAR_LOTE_FABRIC",
                              "ST_CONTROLAR_LOTE_VENDA", "TP_CALCULO_QTDE", "ST_ANEXO_27_CONV_52_2017"})
            poe(c, QStringLiteral("N"));
        poe("ST_CONTROLAR_ESTOQUE", QStringLiteral("S"));
        poe("CD_FORMA_OBTENCAO", QStringLiteral("T"));
        poe("QT_PRAZO_ENTREGA_COMPRA", 0);
        poe("DT_CADASTRO", shared::hoje());
        for (const char* c : {"PO_PIS_ENT", "PO_PIS_ST_ENT", "PO_RED_BC_PIS_ENT", "PO_RED_BC_PIS_ST_ENT", "PO_COFINS_ENT",
                              "PO_COFINS_ST_ENT", "PO_RED_BC_COFINS_ENT", "PO_RED_BC_COFINS_ST_ENT", "PO_PIS_SAI", "PO_PIS_ST_SAI",
                              "PO_RED_BC_PIS_SAI", "PO_RED_BC_PIS_ST_SAI", "PO_COFINS_SAI", "PO_COFINS_ST_SAI", "PO_RED_BC_COFINS_SAI",
                              "PO_RED_BC_COFINS_ST_SAI"})
            poe(c, platform::db::dec(platform::Decimal()));
    }

    // The save: a failure is logged and the run goes on.
    try {
        if (insere) {
            idProduto = int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PRODUTO_ID")));
            poe("ID_PRODUTO", idProduto);
            QStringList colunas, marcas;
            for (const auto& [c, v] : campos) {
                colunas << c;
                marcas << QLatin1Char(':') + c;
            }
            platform::db::exec(tr,
                               QStringLiteral("insert into cad_produto (") + colunas.join(QLatin1Char(',')) + QStringLiteral(") values (")
                                   + marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                               campos);
        } else {
            QStringList atribuicoes;
            for (const auto& [c, v] : campos)
                atribuicoes << c + QStringLiteral(" = :") + c;
            campos.emplace_back(QStringLiteral("ID_PRODUTO_CHAVE"), idProduto);
            platform::db::exec(tr,
                               QStringLiteral("update cad_produto set ") + atribuicoes.join(QLatin1Char(','))
                                   + QStringLiteral(" where id_produto = :ID_PRODUTO_CHAVE"),
                               campos);
        }
    } catch (const std::exception& e) {
        return q.RecusaLinha(QStringLiteral("Erro ao Salvar registro: ") + QString::fromStdString(e.what()),
                             QStringLiteral("Erro ao importar"));
    }
    q.ContaGravado();
    if (idFornecedor != 0)
        VinculaFornecedorProduto(tr, idProduto, idFornecedor);
}

ResultadoQuadro ImportaPlanilhaProdutos(const QString& arquivo, const OpcoesImportaProdutos& opcoes, platform::db::Database& banco,
                                        const QuadroImportacao::Progresso& progresso)
{
    ImportaProdutos importa(opcoes);
    QuadroImportacao quadro(importa.configuracao(), banco);
    return quadro.Executa(
        arquivo, [&importa](QuadroImportacao& q, Transaction& tr) { importa.ImportaLinha(q, tr); }, progresso);
}

}  // namespace imports
