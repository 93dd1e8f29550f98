#include "data/UnDmDezeridi.h"
#include "data/UnModelosDocumento.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

TEST(TipoImpressora, NomeECaixaPorTipo)
{
    struct Caso {
        const char* tipo;
        const char* nome;
        data::CaixaImpressora caixa;
    };
    const Caso casos[] = {{"M", "Matricial", data::CaixaImpressora::Matricial},
                          {"L", "Laser / DeskJet", data::CaixaImpressora::Laser},
                          {"", "", data::CaixaImpressora::Nenhuma},
                          {"X", "", data::CaixaImpressora::Nenhuma},
                          {"m", "", data::CaixaImpressora::Nenhuma}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(data::NomeTipoImpressora(QString::fromLatin1(c.tipo)), QString::fromUtf8(c.nome));
        EXPECT_EQ(data::CaixaParametrosImpressora(QString::fromLatin1(c.tipo)), c.caixa);
    }
}

// The print queues a test offers: the answer the user gives in the dialog.
struct FilasTeste : data::FilasImpressao {
    std::optional<QString> resposta;
    QString mostrada;
    std::optional<QString> escolheImpressora(const QString& atual) override
    {
        mostrada = atual;
        return resposta;
    }
};

// Two families (an Epson-like matrix one and a laser one), two document kinds
// and three models: matrix, laser and one of no known type.
class ModelosDocumento : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into FIX_IMPRESSORA (ID_IMPRESSORA, NM_IMPRESSORA, CD_RESET, CD_NEGRITO, CD_DESNEGRITO) "
            "values (1, 'MATRICIAL PADRAO', '27;64;', '27;69;', '27;70')",
            "insert into FIX_IMPRESSORA (ID_IMPRESSORA, NM_IMPRESSORA, CD_RESET, CD_NEGRITO) "
            "values (2, 'HP LASER', '27;69;27;38;108;48;79', '27;999;')",
            "insert into FIX_TP_DOCUMENTO (ID_TP_DOCUMENTO, DS_TP_DOCUMENTO) values (1, 'Pedido')",
            "insert into FIX_TP_DOCUMENTO (ID_TP_DOCUMENTO, DS_TP_DOCUMENTO) values (4, 'Nota Fiscal')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, ID_IMPRESSORA, TP_IMPRESSORA, QT_COPIAS, VL_MARGEM_SUPERIOR, NM_IMPRESSORA) "
            "values (901, 'PED01', 'A Pedido matricial', 20, 6, 1, 1, 'M', 2, 3, 'Fila Balcao')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, ID_IMPRESSORA, TP_IMPRESSORA) values (902, 'NF01', 'B Nota laser', 40, 12, 4, 2, 'L')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO) values (903, 'X', 'C Sem tipo', 1, 1, 1)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        dm = std::make_unique<TDmDezeridi>();
        dm->IBQ_ImpressoraLookup.open();
        dm->IBQ_TP_Documento.open();
        auto& m = dm->IBQ_Modelo_Documento;
        m.setSql(QStringLiteral("select * from FIX_MODELO_DOC where ID_MODELO_DOC > 900 order by DS_MODELO_DOC"));
        m.open();
    }

    void TearDown() override
    {
        dm.reset();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    QString campo(const char* nome) { return dm->IBQ_Modelo_Documento.fieldByName(QString::fromLatin1(nome)).asString(); }

    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(ModelosDocumento, ModeloMostraFamiliaTipoDocumentoETipoImpressora)
{
    struct Linha {
        const char* codigo;
        const char* familia;
        const char* documento;
        const char* tipo;
    };
    const Linha linhas[] = {{"PED01", "MATRICIAL PADRAO", "Pedido", "Matricial"},
                            {"NF01", "HP LASER", "Nota Fiscal", "Laser / DeskJet"},
                            {"X", "", "Pedido", ""}};
    auto& m = dm->IBQ_Modelo_Documento;
    m.first();
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.codigo);
        ASSERT_FALSE(m.eof());
        EXPECT_EQ(campo("CD_MODELO_DOC").trimmed(), QString::fromLatin1(l.codigo));
        EXPECT_EQ(campo("nmImpressora"), QString::fromLatin1(l.familia));
        EXPECT_EQ(campo("nmTpDocumento"), QString::fromLatin1(l.documento));
        EXPECT_EQ(campo("TipoImpressora"), QString::fromLatin1(l.tipo));
        m.next();
    }
}

TEST_F(ModelosDocumento, ImpressoraEscolhidaCopiasEMargensGravadasNoSalvar)
{
    auto& m = dm->IBQ_Modelo_Documento;
    m.first();
    FilasTeste filas;

    // A cancelled dialog changes nothing.
    EXPECT_FALSE(data::SelecionaImpressoraModelo(m, filas));
    EXPECT_EQ(filas.mostrada, QStringLiteral("Fila Balcao"));
    EXPECT_EQ(m.state(), DataSetState::Browse);

    // A confirmed one puts the model in edit with the new name at once.
    filas.resposta = QStringLiteral("Fila Escritorio");
    EXPECT_TRUE(data::SelecionaImpressoraModelo(m, filas));
    EXPECT_EQ(m.state(), DataSetState::Edit);
    EXPECT_EQ(campo("NM_IMPRESSORA"), QStringLiteral("Fila Escritorio"));
    data::AvancaValorModelo(m, QStringLiteral("QT_COPIAS"), +1);
    data::AvancaValorModelo(m, QStringLiteral("VL_MARGEM_SUPERIOR"), -1);
    data::AvancaValorModelo(m, QStringLiteral("VL_MARGEM_ESQUERDA"), -1);  // empty reads 0, no lower bound
    m.setFieldValue(QStringLiteral("ID_IMPRESSORA"), 2);
    EXPECT_EQ(campo("nmImpressora"), QStringLiteral("HP LASER"));
    // Not stored before the save.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select NM_IMPRESSORA from FIX_MODELO_DOC where ID_MODELO_DOC = 901")),
              QStringLiteral("Fila Balcao"));
    m.post();
    m.applyUpdates();
    platform::db::Query q(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction);
    q.setSql(QStringLiteral("select NM_IMPRESSORA, QT_COPIAS, VL_MARGEM_SUPERIOR, VL_MARGEM_ESQUERDA, ID_IMPRESSORA "
                            "from FIX_MODELO_DOC where ID_MODELO_DOC = 901"));
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("Fila Escritorio"));
    EXPECT_EQ(q.field(1).asInteger(), 3);
    EXPECT_EQ(q.field(2).asInteger(), 2);
    EXPECT_EQ(q.field(3).asInteger(), -1);
    EXPECT_EQ(q.field(4).asInteger(), 2);

    // An empty copies value steps up to 1.
    m.last();
    data::AvancaValorModelo(m, QStringLiteral("QT_COPIAS"), +1);
    EXPECT_EQ(campo("QT_COPIAS"), QStringLiteral("1"));
    m.cancel();
}

TEST_F(ModelosDocumento, DescricaoVaziaERecusadaPeloCampoObrigatorio)
{
    auto& m = dm->IBQ_Modelo_Documento;
    m.first();
    m.edit();
    m.setFieldValue(QStringLiteral("DS_MODELO_DOC"), QVariant());
    EXPECT_ANY_THROW(m.post());
    EXPECT_EQ(m.state(), DataSetState::Edit);
    m.cancel();
}

}  // namespace
