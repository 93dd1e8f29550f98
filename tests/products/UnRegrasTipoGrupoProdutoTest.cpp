#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnRegrasTipoGrupoProduto.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;
using platform::ui::Script;

namespace {

void sqlTipoGrupo(const QString& s) { testsupport::execute({s}); }

QString le(const QString& s)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(s);
    q.open();
    return q.eof() ? QStringLiteral("<none>") : q.field(0).isNull() ? QStringLiteral("null") : q.field(0).asString();
}

void escreve(const QString& caminho, const QByteArray& conteudo = "jpg")
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(conteudo);
}

// Groups 1 "Ferragens" (sent to the app, mark "1"), 2 "Tintas" (no mark),
// 3 "Antigos" (deleted in the app, "4"); EPI 1 "Luvas" and 2 "Óculos", risk
// sign 1 "Inflamável". The start-up ini lives in a temporary folder whose
// "Imagens" holds the pictures.
class RegrasTipoGrupoProduto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        ASSERT_TRUE(raiz.isValid());
        for (const char* t : {"TAB_TIPO_PRODUTO", "TAB_GRUPO_PRODUTO", "TAB_EPI", "TAB_SINALIZACAO_RISCO"})
            sqlTipoGrupo(QStringLiteral("delete from ") + QLatin1String(t));
        for (const char* s : {
                 "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, ST_SITUACAO_APP) values (1, 'Ferragens', '1')",
                 "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (2, 'Tintas')",
                 "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, ST_SITUACAO_APP) values (3, 'Antigos', '4')",
                 "insert into TAB_EPI (ID_EPI, NM_EPI) values (1, 'Luvas')",
                 "insert into TAB_EPI (ID_EPI, NM_EPI) values (2, 'Óculos')",
                 "insert into TAB_SINALIZACAO_RISCO (ID_SINALIZACAO_RISCO, NM_RISCO) values (1, 'Inflamável')",
             })
            sqlTipoGrupo(QString::fromUtf8(s));
        shared::mainConnection().IBTransaction.commit();
        shared::setServerIniSource([ini = raiz.filePath(QStringLiteral("servidor.ini"))] { return ini; });
        pastaEPI = raiz.filePath(QStringLiteral("Imagens/EPIs"));
        pastaRisco = raiz.filePath(QStringLiteral("Imagens/Sinalizações de Risco"));
        ASSERT_TRUE(QDir().mkpath(pastaEPI));
        ASSERT_TRUE(QDir().mkpath(pastaRisco));
        Script::install();
        dm = std::make_unique<TdmProdutos>();
        products::InstalaRegrasTipoGrupoProduto(*dm);
        for (DataSet* ds : {&dm->IBQ_TipoProduto, &dm->IBQ_GrupoProduto, &dm->IBQ_EPI, &dm->IBQ_SinalizacaoRisco}) {
            ds->open();
            ds->fetchAll();
        }
    }

    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setServerIniSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void vaiPara(DataSet& ds, const char* chave, int id)
    {
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QString::fromLatin1(chave)).asInteger() == id)
                return;
        FAIL() << chave << " " << id;
    }

    template <typename F>
    std::vector<platform::ui::ShownMessage> roda(F acao, bool* recusado = nullptr)
    {
        Script::clearShown();
        bool abortou = false;
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            abortou = true;
        }
        if (recusado)
            *recusado = abortou;
        return Script::shown();
    }

    // Every file under the temporary folder, relative to it.
    QStringList arquivos() const
    {
        QStringList lista;
        QDirIterator it(raiz.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            lista << QDir(raiz.path()).relativeFilePath(it.next());
        lista.sort();
        return lista;
    }

    QTemporaryDir raiz;
    QString pastaEPI, pastaRisco;
    std::unique_ptr<TdmProdutos> dm;
};

TEST_F(RegrasTipoGrupoProduto, NovoTipoDeProdutoTemSeusPadroes)
{
    auto& t = dm->IBQ_TipoProduto;
    t.insert();
    for (const char* flag : {"CT_MAT_PRIMA", "CT_MERCADORIA", "CT_EMBALAGEM", "CT_ELABORACAO", "CT_ACABADO", "CT_EM_USO", "CT_CONSUMO",
                             "CT_EQUIPAMENTO", "CT_MAT_DIRETO", "CT_MAT_INDIRETO", "CT_MAT_SEGURANCA", "CT_FERRAMENTA",
                             "ST_INVENTARIO", "ST_EXIGE_ESPECIFICACAO"})
        EXPECT_EQ(t.fieldByName(QString::fromLatin1(flag)).asString(), QStringLiteral("N")) << flag;
    EXPECT_EQ(t.fieldByName(QStringLiteral("CT_AVALIACAO_META_VENDA")).asString(), QStringLiteral("S"));
    // The name is required.
    t.setFieldValue(QStringLiteral("ID_TP_PRODUTO"), 1);
    EXPECT_ANY_THROW(t.post());
    EXPECT_EQ(t.state(), DataSetState::Insert);
}

TEST_F(RegrasTipoGrupoProduto, AvisosDeInventarioPorTipoDeItemNaoImpedemAGravacao)
{
    const QString deveIncluir = QStringLiteral(
        "Conforme legislação vigente, os produtos deste tipo de item para EFD devem ser incluídos no Registro de Inventário.");
    const QString excetoLei = QStringLiteral(
        "Exceto nos casos exigidos por Lei, os produtos deste tipo de item para EFD não devem ser incluídos no Registro de Inventário.");
    const QString naoDeve = QStringLiteral(
        "Conforme legislação vigente, os produtos deste tipo de item para EFD não devem ser incluídos no Registro de Inventário.");
    struct Caso {
        QVariant tipoItem;  // invalid: empty
        const char* inventario;
        QString aviso;  // empty: none
    };
    const Caso casos[] = {
        {0, "N", deveIncluir}, {4, "N", deveIncluir}, {6, "N", deveIncluir}, {4, "S", {}},
        {7, "S", excetoLei},   {7, "N", {}},          {8, "S", naoDeve},     {9, "S", naoDeve},
        {10, "S", naoDeve},    {99, "S", naoDeve},    {99, "N", {}},         {QVariant(), "N", {}},
    };
    auto& t = dm->IBQ_TipoProduto;
    int chave = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.tipoItem.toString(), QLatin1String(c.inventario)).toStdString());
        t.insert();
        t.setFieldValue(QStringLiteral("ID_TP_PRODUTO"), ++chave);
        t.setFieldValue(QStringLiteral("NM_TP_PRODUTO"), QStringLiteral("Tipo %1").arg(chave));
        t.setFieldValue(QStringLiteral("ID_TIPO_ITEM_EFD"), c.tipoItem);
        t.setFieldValue(QStringLiteral("ST_INVENTARIO"), QString::fromLatin1(c.inventario));
        bool recusado = true;
        const auto vistos = roda([&] { t.post(); }, &recusado);
        EXPECT_FALSE(recusado);
        EXPECT_EQ(t.state(), DataSetState::Browse);
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(vistos.empty());
        } else {
            ASSERT_EQ(vistos.size(), 1u);
            EXPECT_EQ(vistos[0].text, c.aviso);
            EXPECT_EQ(vistos[0].icon, Icon::Warning);
            EXPECT_EQ(vistos[0].title, QStringLiteral("Aviso do Sistema"));
        }
    }
    t.applyUpdates();
    EXPECT_EQ(le(QStringLiteral("select count(*) from tab_tipo_produto")), QString::number(chave));
}

TEST_F(RegrasTipoGrupoProduto, RenomearGrupoMarcaParaReenvioAoApp)
{
    auto& g = dm->IBQ_GrupoProduto;
    auto situacao = [&g] { return g.fieldByName(QStringLiteral("ST_SITUACAO_APP")).isNull() ? QStringLiteral("null")
                                                                                            : g.fieldByName(QStringLiteral("ST_SITUACAO_APP")).asString(); };
    vaiPara(g, "ID_GR_PRODUTO", 1);
    g.edit();
    g.setFieldValue(QStringLiteral("SG_GR_PRODUTO"), QStringLiteral("FER"));
    g.post();
    EXPECT_EQ(situacao(), QStringLiteral("1"));  // saved without a rename
    g.edit();
    g.setFieldValue(QStringLiteral("NM_GR_PRODUTO"), QStringLiteral("Ferragens e Parafusos"));
    g.post();
    EXPECT_EQ(situacao(), QStringLiteral("3"));
    // A new group is not marked.
    g.insert();
    g.setFieldValue(QStringLiteral("ID_GR_PRODUTO"), 4);
    g.setFieldValue(QStringLiteral("NM_GR_PRODUTO"), QStringLiteral("Novos"));
    g.post();
    EXPECT_EQ(situacao(), QStringLiteral("null"));
    g.applyUpdates();
    EXPECT_EQ(le(QStringLiteral("select st_situacao_app from tab_grupo_produto where id_gr_produto = 1")), QStringLiteral("3"));
}

TEST_F(RegrasTipoGrupoProduto, GrupoAindaNoAppNaoEhExcluido)
{
    auto& g = dm->IBQ_GrupoProduto;
    vaiPara(g, "ID_GR_PRODUTO", 1);
    bool recusado = false;
    const auto vistos = roda([&] { g.remove(); }, &recusado);
    EXPECT_TRUE(recusado);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].text, QStringLiteral("Antes de excluir este registro faça a exclusão no APP"));
    EXPECT_EQ(vistos[0].icon, Icon::Error);
    g.applyUpdates();
    EXPECT_EQ(g.recordCount(), 3);
    EXPECT_EQ(le(QStringLiteral("select nm_gr_produto from tab_grupo_produto where id_gr_produto = 1")), QStringLiteral("Ferragens"));
    // Without a mark, or deleted in the app ("4"), the group goes.
    for (int id : {2, 3}) {
        vaiPara(g, "ID_GR_PRODUTO", id);
        EXPECT_TRUE(roda([&] { g.remove(); }, &recusado).empty());
        EXPECT_FALSE(recusado);
    }
    g.applyUpdates();
    EXPECT_EQ(le(QStringLiteral("select count(*) from tab_grupo_produto")), QStringLiteral("1"));
}

TEST_F(RegrasTipoGrupoProduto, NomeDeArquivoDaImagem)
{
    struct Caso {
        const char* nome;
        const char* arquivo;
    };
    const Caso casos[] = {
        {"Luvas", "Luvas.jpg"},
        {"  Óculos de Proteção ", "Óculos de Proteção.jpg"},
        {"Luva/Nitrílica?", "LuvaNitrílica.jpg"},
        {"../../etc/passwd", "etcpasswd.jpg"},
        {"..\\..\\x", "x.jpg"},
        {"C:*Máscara*", "CMáscara.jpg"},
        {"A..B...", "A.B.jpg"},
        {"Tab\tulado", "Tabulado.jpg"},
        {"..", ""},
        {"*?", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(products::NomeArquivoImagem(QString::fromUtf8(c.nome)), QString::fromUtf8(c.arquivo)) << c.nome;
}

TEST_F(RegrasTipoGrupoProduto, RenomearEPIMoveSuaImagemDentroDaPasta)
{
    escreve(pastaEPI + QStringLiteral("/Luvas.jpg"), "luvas");
    auto& e = dm->IBQ_EPI;
    vaiPara(e, "ID_EPI", 1);
    e.edit();
    e.setFieldValue(QStringLiteral("NM_EPI"), QStringLiteral("Luva/Nitrílica?"));
    products::SalvaEPI(*dm);
    EXPECT_EQ(e.fieldByName(QStringLiteral("NM_EPI")).asString(), QStringLiteral("LuvaNitrílica"));
    EXPECT_EQ(le(QStringLiteral("select nm_epi from tab_epi where id_epi = 1")), QStringLiteral("LuvaNitrílica"));
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("Imagens/EPIs/LuvaNitrílica.jpg")});

    // A name that tries to leave the folder: the picture stays inside under
    // a safe name.
    e.edit();
    e.setFieldValue(QStringLiteral("NM_EPI"), QStringLiteral("../../Luva: *Nova*"));
    products::SalvaEPI(*dm);
    EXPECT_EQ(le(QStringLiteral("select nm_epi from tab_epi where id_epi = 1")), QStringLiteral("....Luva Nova"));
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("Imagens/EPIs/Luva Nova.jpg")});
    QFile f(pastaEPI + QStringLiteral("/Luva Nova.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("luvas"));
}

TEST_F(RegrasTipoGrupoProduto, SinalDeRiscoUsaAPastaComAcentos)
{
    escreve(pastaRisco + QStringLiteral("/Inflamável.jpg"));
    auto& r = dm->IBQ_SinalizacaoRisco;
    vaiPara(r, "ID_SINALIZACAO_RISCO", 1);
    r.edit();
    r.setFieldValue(QStringLiteral("NM_RISCO"), QStringLiteral("Altamente: Inflamável/"));
    products::SalvaSinalizacaoRisco(*dm);
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("Imagens/Sinalizações de Risco/Altamente Inflamável.jpg")});
    // A new sign takes the next key; it has no picture to move.
    r.insert();
    r.setFieldValue(QStringLiteral("NM_RISCO"), QStringLiteral("Tóxico"));
    products::SalvaSinalizacaoRisco(*dm);
    EXPECT_EQ(le(QStringLiteral("select nm_risco from tab_sinalizacao_risco where id_sinalizacao_risco = 2")), QStringLiteral("Tóxico"));
    // Deleting the sign deletes its picture.
    vaiPara(r, "ID_SINALIZACAO_RISCO", 1);
    products::ExcluiSinalizacaoRisco(*dm);
    EXPECT_EQ(le(QStringLiteral("select count(*) from tab_sinalizacao_risco")), QStringLiteral("1"));
    EXPECT_TRUE(arquivos().isEmpty());
}

TEST_F(RegrasTipoGrupoProduto, GravacaoQueFalhaDeixaAImagemComoEstava)
{
    // Every write of an EPI fails from here to the end of the test.
    sqlTipoGrupo(QStringLiteral("create exception E_TESTE_EPI 'recusado'"));
    shared::mainConnection().IBTransaction.commit();
    sqlTipoGrupo(QStringLiteral("create trigger T_TESTE_EPI for TAB_EPI before update or delete as begin exception E_TESTE_EPI; end"));
    shared::mainConnection().IBTransaction.commit();
    struct Desfaz {
        ~Desfaz()
        {
            auto& tr = shared::mainConnection().IBTransaction;
            tr.rollback();
            sqlTipoGrupo(QStringLiteral("drop trigger T_TESTE_EPI"));
            tr.commit();
            sqlTipoGrupo(QStringLiteral("drop exception E_TESTE_EPI"));
            tr.commit();
        }
    } desfaz;
    escreve(pastaEPI + QStringLiteral("/Luvas.jpg"));
    auto& e = dm->IBQ_EPI;
    vaiPara(e, "ID_EPI", 1);
    e.edit();
    e.setFieldValue(QStringLiteral("NM_EPI"), QStringLiteral("Luvas de Raspa"));
    EXPECT_ANY_THROW(products::SalvaEPI(*dm));
    EXPECT_EQ(le(QStringLiteral("select nm_epi from tab_epi where id_epi = 1")), QStringLiteral("Luvas"));
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("Imagens/EPIs/Luvas.jpg")});

    // A delete that fails leaves the row, in the dataset too, and its picture.
    e.cancelUpdates();
    e.refresh();
    vaiPara(e, "ID_EPI", 1);
    EXPECT_ANY_THROW(products::ExcluiEPI(*dm));
    EXPECT_EQ(le(QStringLiteral("select count(*) from tab_epi")), QStringLiteral("2"));
    e.fetchAll();
    EXPECT_EQ(e.recordCount(), 2);
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("Imagens/EPIs/Luvas.jpg")});
}

TEST_F(RegrasTipoGrupoProduto, ImagemDeOutroEPIComOMesmoNomeNaoSePerde)
{
    sqlTipoGrupo(QStringLiteral("insert into TAB_EPI (ID_EPI, NM_EPI) values (3, 'Luvas')"));
    shared::mainConnection().IBTransaction.commit();
    dm->IBQ_EPI.refresh();
    escreve(pastaEPI + QStringLiteral("/Luvas.jpg"));
    auto& e = dm->IBQ_EPI;
    vaiPara(e, "ID_EPI", 3);
    e.edit();
    e.setFieldValue(QStringLiteral("NM_EPI"), QStringLiteral("Luvas Térmicas"));
    products::SalvaEPI(*dm);
    EXPECT_EQ(arquivos(), (QStringList{QStringLiteral("Imagens/EPIs/Luvas Térmicas.jpg"), QStringLiteral("Imagens/EPIs/Luvas.jpg")}));
    vaiPara(e, "ID_EPI", 3);
    products::ExcluiEPI(*dm);
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("Imagens/EPIs/Luvas.jpg")});
}

}  // namespace
