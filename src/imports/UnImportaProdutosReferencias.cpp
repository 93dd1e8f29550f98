// The registers a product-sheet row names: manufacturer and supplier among
// the people, product type, group, activity, ICMS group and cost centre
// (in the cost group "GERAL") by their exact names, created when absent on
// the row's unit of work; the supplier linked once the product is saved.

#include "imports/UnImportaProdutos.h"
#include "shared/UnDatas.h"

#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnLog.h"
#include "shared/UnTexto.h"

#include <QDateTime>

namespace imports {

using platform::db::Transaction;

namespace {

struct prrRegistro {
    const char* tabela;
    const char* chave;
    const char* nome;
    const char* gerador;
};

const prrRegistro& prrDe(ImportaProdutos::Cadastro c)
{
    static const prrRegistro registros[] = {
        {"TAB_TIPO_PRODUTO", "ID_TP_PRODUTO", "NM_TP_PRODUTO", "GEN_TAB_TIPO_PRODUTO_ID"},
        {"TAB_GRUPO_PRODUTO", "ID_GR_PRODUTO", "NM_GR_PRODUTO", "GEN_TAB_GRUPO_PRODUTO_ID"},
        {"TAB_ATIVIDADE", "ID_ATIVIDADE", "NM_ATIVIDADE", "GEN_TAB_ATIVIDADE_ID"},
        {"TAB_GRUPO_ICMS", "ID_GRUPO_ICMS", "DS_GRUPO_ICMS", "GEN_TAB_GRUPO_ICMS_ID"},
        {"TAB_CENTRO_CUSTO", "ID_CENTRO_CUSTO", "NM_CENTRO_CUSTO", "GEN_TAB_CENTRO_CUSTO_ID"},
    };
    return registros[int(c)];
}

// The current date and time, to the second.
QDateTime prrAgora()
{
    QDateTime agora = shared::agoraEmpresa();
    const QTime t = agora.time();
    agora.setTime(QTime(t.hour(), t.minute(), t.second()));
    return agora;
}

}  // namespace

int ImportaProdutos::LocalizaCadastro(Transaction& tr, Cadastro cadastro, const QString& nome)
{
    if (nome.isEmpty())
        return 0;
    const QString chaveCache = QString::number(int(cadastro)) + QLatin1Char('|') + nome;
    if (const auto i = cadastros_.constFind(chaveCache); i != cadastros_.constEnd())
        return *i;
    const prrRegistro& r = prrDe(cadastro);
    const QString tabela = QString::fromLatin1(r.tabela), chave = QString::fromLatin1(r.chave), campo = QString::fromLatin1(r.nome);
    // An error of the lookup itself is the run's (it stops there).
    int id = platform::db::scalarOr<int>(tr,
                                         QStringLiteral("select min(") + chave + QStringLiteral(") from ") + tabela
                                             + QStringLiteral(" where ") + campo + QStringLiteral(" = :n"),
                                         {{"n", nome}}, 0);
    if (id == 0) {
        // A register that cannot be written leaves the product's reference empty.
        try {
            const int novo = int(platform::db::nextKey(tr, QString::fromLatin1(r.gerador)));
            platform::db::Params p{{"id", novo}, {"n", nome}};
            QString colunas = chave + QLatin1Char(',') + campo, valores = QStringLiteral(":id, :n");
            if (cadastro == Cadastro::TipoProduto) {
                colunas += QStringLiteral(", CT_AVALIACAO_META_VENDA, ST_EXIGE_ESPECIFICACAO, ST_INVENTARIO");
                valores += QStringLiteral(", 'N', 'N', 'N'");
            } else if (cadastro == Cadastro::CentroCusto) {
                colunas += QStringLiteral(", ID_GRUPO_CUSTO");
                valores += QStringLiteral(", :g");
                p.emplace_back(QStringLiteral("g"), std::max(0, GrupoCustoGeral(tr)));
            }
            platform::db::exec(tr,
                               QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas + QStringLiteral(") values (")
                                   + valores + QLatin1Char(')'),
                               p);
            id = novo;
        } catch (const std::exception&) {
            return 0;
        }
    }
    cadastros_.insert(chaveCache, id);
    return id;
}

int ImportaProdutos::GrupoCustoGeral(Transaction& tr)
{
    if (grupoCusto_ >= 0)
        return grupoCusto_;
    int id = platform::db::scalarOr<int>(
        tr, QStringLiteral("select min(id_grupo_custo) from tab_grupo_custo where upper(nm_grupo_custo) = 'GERAL'"),
        {}, 0);
    if (id == 0) {
        try {
            const int novo = int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_GRUPO_CUSTO_ID")));
            platform::db::exec(tr, QStringLiteral("insert into tab_grupo_custo (id_grupo_custo, nm_grupo_custo) values (:id, 'GERAL')"),
                               {{"id", novo}});
            id = novo;
        } catch (const std::exception&) {
            id = 0;
        }
    }
    grupoCusto_ = id;
    return id;
}

QString ImportaProdutos::CodigoPessoaNova(Transaction& tr, int id)
{
    const QString base = AcrescentaDigitoVerificador(QString::number(id));
    QString codigo = base;
    QChar sufixo = QLatin1Char('A');
    while (platform::db::exists(tr, QStringLiteral("select 1 from cad_pessoa where cd_pessoa = :c and id_pessoa <> :id"),
                                {{"c", codigo}, {"id", id}})) {
        codigo = base + sufixo;
        sufixo = QChar(sufixo.unicode() + 1);
    }
    return codigo;
}

int ImportaProdutos::LocalizaPessoa(Transaction& tr, const QString& nome, bool fabricante)
{
    if (nome.isEmpty())
        return 0;
    // Manufacturers and suppliers share the people register: one cache.
    const QString chaveCache = QStringLiteral("P|") + nome;
    if (const auto i = cadastros_.constFind(chaveCache); i != cadastros_.constEnd())
        return *i;
    int id = platform::db::scalarOr<int>(
        tr, QStringLiteral("select min(id_pessoa) from cad_pessoa where nm_pessoa = :n"), {{"n", nome}}, 0);
    if (id == 0) {
        try {
            const int novo = int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PESSOA_ID_PESSOA")));
            platform::db::Params p{
                {"ID_PESSOA", novo},
                {"CD_PESSOA", CodigoPessoaNova(tr, novo)},
                {"NM_PESSOA", CortaTexto(nome, 50)},
                {"NM_PESQUISA", CortaTexto(nome, 40)},
                {"TP_PESSOA", QStringLiteral("J")},
                {"CT_FABRICA", fabricante ? QStringLiteral("S") : QStringLiteral("N")},
                {"CT_FORNECEDOR", fabricante ? QStringLiteral("N") : QStringLiteral("S")},
                {"ST_ATIVO_INATIVO", QStringLiteral("S")},
                {"DH_LOG_INC", prrAgora()},
                {"ID_LOG_INC", shared::logUser()},
            };
            for (const char* c : {"CT_CLIENTE", "CT_EMPRESA", "CT_FUNCIONARIO", "CT_REPRESENT", "CT_TRANSPORT", "CT_OUTROS",
                                  "CT_OUTROS_2", "CT_OUTROS_3", "CT_OUTROS_4", "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7",
                                  "CT_OUTROS_8", "CT_OUTROS_9", "ST_SELECIONADO"})
                p.emplace_back(QString::fromLatin1(c), QStringLiteral("N"));
            QStringList colunas, marcas;
            for (const auto& [c, v] : p) {
                colunas << c;
                marcas << QLatin1Char(':') + c;
            }
            platform::db::exec(tr,
                               QStringLiteral("insert into cad_pessoa (") + colunas.join(QLatin1Char(',')) + QStringLiteral(") values (")
                                   + marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                               p);
            id = novo;
        } catch (const std::exception&) {
            return 0;
        }
    }
    cadastros_.insert(chaveCache, id);
    return id;
}

bool ImportaProdutos::ExisteProdutoFornecedor(Transaction& tr, int idProduto, int idFornecedor)
{
    return platform::db::exists(tr,
                                QStringLiteral("select 1 from tab_produto_fornecedor tpf where tpf.id_produto = :p and "
                                               "tpf.id_fornecedor = :f"),
                                {{"p", idProduto}, {"f", idFornecedor}});
}

void ImportaProdutos::VinculaFornecedorProduto(Transaction& tr, int idProduto, int idFornecedor)
{
    if (ExisteProdutoFornecedor(tr, idProduto, idFornecedor))
        return;
    try {
        const int novo = int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_PRODUTO_FORNECEDOR_ID")));
        platform::db::exec(tr,
                           QStringLiteral("insert into tab_produto_fornecedor (id_produto_fornecedor, id_produto, id_fornecedor) "
                                          "values (:id, :p, :f)"),
                           {{"id", novo}, {"p", idProduto}, {"f", idFornecedor}});
    } catch (const std::exception&) {
    }
}

}  // namespace imports
