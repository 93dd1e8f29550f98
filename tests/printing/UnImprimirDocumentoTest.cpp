#include "printing/PedidoFixture.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnMolduraLayout.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Every opening routine registered as a recorder of its name.
class Despacho : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        pedidofixture::cria();
        pedidofixture::documento(9301, 9201, 9002, QStringLiteral("vl_produtos = 10"), 1);
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        chamadas.clear();
        for (const char* codigo : {"PD2", "PD4", "PD6", "OS4", "OS5", "CL1", "CL2", "OR6", "OR4", "OR5", "RM2", "RM3",
                                   "RM4", "RM5", "RM6", "OCA1", "RTA", "OSE", "PD1", "PD3", "OC1", "OR1", "OR2",
                                   "OR3", "RM1", "CT1", "OC2", "ORS1", "ORS2", "OS1", "OS2", "OS3"}) {
            const QString rotina = printing::RotinaDoModelo(QLatin1String(codigo));
            printing::registraRotina(rotina, [this, rotina] {
                chamadas << rotina;
                return true;
            });
        }
        printing::impressaoMatricial() = [this] {
            chamadas << QStringLiteral("matricial");
            return true;
        };
    }
    void TearDown() override
    {
        printing::removeRotinas();
        printing::impressaoMatricial() = nullptr;
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    // A model coded `codigo` whose printer kind is `tipo` (null: none).
    static void modelo(const QString& codigo, const QString& tipo)
    {
        testsupport::execute({QStringLiteral("delete from fix_modelo_doc where id_modelo_doc = 9810"),
                              QStringLiteral("update fix_modelo_doc set tp_impressora = %2 where cd_modelo_doc = '%1'")
                                  .arg(codigo, tipo),
                              QStringLiteral("insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, "
                                             "qt_max_item, qt_max_parcela, tp_impressora, id_tp_documento) select 9810, "
                                             "'%1', 'Teste', 0, 0, %2, 1 from rdb$database where not exists (select 1 "
                                             "from fix_modelo_doc where cd_modelo_doc = '%1')")
                                  .arg(codigo, tipo)});
        shared::mainConnection().IBTransaction.commit();
    }
    QStringList chamadas;
};

TEST_F(Despacho, PrinterKindAndCodeChooseThePath)
{
    struct Caso {
        const char* nome;
        const char* codigoModelo;  // as stored
        const char* tipo;
        const char* modelodoc;     // as the print action hands it
        int copias;
        QStringList esperado;
        bool impresso;
    } casos[] = {
        {"matrix_nf28_three_copies", "NF28", "'M'", "NF28", 3, {"matricial", "matricial", "matricial"}, true},
        {"graphic_nf28_prints_nothing", "NF28", "'L'", "NF28", 3, {}, false},
        {"lower_m_is_graphic", "PD2", "'m'", "PD2", 1, {"ImprimeModeloPD2"}, true},
        {"blank_is_graphic", "PD2", "' '", "PD2", 1, {"ImprimeModeloPD2"}, true},
        {"no_kind_is_graphic", "PD4", "null", "PD4", 1, {"ImprimeModeloPD4"}, true},
        {"matrix_pd2_goes_matrix", "PD2", "'M'", "PD2", 1, {"matricial"}, true},
        {"trailing_blank_trimmed", "PD2", "'L'", "PD2 ", 1, {"ImprimeModeloPD2"}, true},
        {"case_sensitive", "pd2", "'L'", "pd2", 1, {}, false},
        {"unknown_code", "ZZ9", "'L'", "ZZ9", 1, {}, false},
        {"no_model_row", "XX1", "'L'", "NF30", 2, {}, false},
        {"sem_counts_as_printed", "SEM", "'L'", "SEM", 1, {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        modelo(QLatin1String(c.codigoModelo), QLatin1String(c.tipo));
        chamadas.clear();
        const bool impresso = printing::ImprimeLayout(9301, QLatin1String(c.modelodoc), c.copias, QStringLiteral("PEDIDO"));
        EXPECT_EQ(chamadas, c.esperado);
        EXPECT_EQ(impresso, c.impresso);
    }
    modelo(QStringLiteral("PD2"), QStringLiteral("'L'"));
}

TEST_F(Despacho, EveryCodeReachesItsRoutine)
{
    struct Caso {
        const char* codigo;
        const char* rotina;
        int vezes;  // with 2 copies
    } casos[] = {
        {"PD2", "ImprimeModeloPD2", 1}, {"PD4", "ImprimeModeloPD4", 1},      {"PD6", "ImprimeModeloPD6", 1},
        {"OS4", "ImprimeModeloOS4", 1}, {"OS5", "ImprimeModeloOS5", 1},      {"CL1", "ImprimeModeloCL1", 1},
        {"CL2", "ImprimeModeloCL2", 1}, {"OR6", "ImprimeModeloOR6", 1},      {"OR4", "ImprimeModeloOrcamento4", 1},
        {"OR5", "ImprimeModeloOR5", 1}, {"RM2", "ImprimeModeloRM2", 1},      {"RM3", "ImprimeModeloRM3", 1},
        {"RM4", "ImprimeModeloRM4", 1}, {"RM5", "ImprimeModeloRM5", 1},      {"RM6", "ImprimeModeloRM6", 1},
        {"OCA1", "ImprimeModeloOCA1", 1}, {"RTA", "ImprimeModeloRTA2", 2},   {"OSE", "ImprimeModeloOSENovo", 2},
        {"PD1", "ImprimeModeloPD1", 1}, {"PD3", "ImprimeModeloPD3", 1},      {"OC1", "ImprimeModeloOC1", 1},
        {"OR1", "ImprimeModeloOR1", 1}, {"OR2", "ImprimeModeloOR2", 1},      {"OR3", "ImprimeModeloOR3", 1},
        {"RM1", "ImprimeModeloRM1", 1}, {"CT1", "ImprimeModeloCT1", 1},      {"OC2", "ImprimeModeloOC2", 1},
        {"ORS1", "ImprimeORS1", 1},     {"ORS2", "ImprimeORS2", 1},          {"OS1", "ImprimeOS1", 2},
        {"OS2", "ImprimeOS2", 2},       {"OS3", "ImprimeOS3", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        modelo(QLatin1String(c.codigo), QStringLiteral("'L'"));
        chamadas.clear();
        EXPECT_TRUE(printing::AtendeModelo(QLatin1String(c.codigo)));
        EXPECT_TRUE(printing::ImprimeLayout(9301, QLatin1String(c.codigo), 2, QStringLiteral("PEDIDO")));
        QStringList esperado;
        for (int i = 0; i < c.vezes; ++i)
            esperado << QLatin1String(c.rotina);
        EXPECT_EQ(chamadas, esperado);
    }
    // The operation form's own layouts are not answered here.
    for (const char* outro : {"MC1", "XML01"})
        EXPECT_FALSE(printing::AtendeModelo(QLatin1String(outro))) << outro;
    modelo(QStringLiteral("PD2"), QStringLiteral("'L'"));
}

TEST_F(Despacho, CopiesTitleAndTypeReachTheLayout)
{
    struct Caso {
        const char* nome;
        int natureza;
        const char* codigo;
        int copias;
        int tipoPD2;
    } casos[] = {
        {"pd2_copies_of_the_type", 9201, "PD2", 2, 9201},
        {"empty_copies_print_one", 9202, "PD2", 1, 9202},
        {"pd4_hands_no_type", 9201, "PD4", 2, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::execute({QStringLiteral("update mov_nf_comercio set id_nat_operacao = %1 where id_nf_comercio = 9301")
                                  .arg(c.natureza)});
        printing::ContextoImpressao visto;
        printing::registraRotina(printing::RotinaDoModelo(QLatin1String(c.codigo)), [&visto] {
            visto = printing::contextoImpressao();
            return true;
        });
        EXPECT_TRUE(printing::ImprimeLayout(9301, QLatin1String(c.codigo), 5, QStringLiteral("TITULO")));
        EXPECT_EQ(visto.idNfComercio, 9301);
        EXPECT_EQ(visto.copias, c.copias);
        EXPECT_EQ(visto.iCopias, 5);
        EXPECT_EQ(visto.NmImpressao, QStringLiteral("TITULO"));
        EXPECT_EQ(visto.giCodNatOperacao, c.tipoPD2);
    }
    testsupport::execute({"update mov_nf_comercio set id_nat_operacao = 9201 where id_nf_comercio = 9301"});
}

TEST_F(Despacho, ARoutineNobodyRegisteredIsNotAvailable)
{
    printing::removeRotinas();
    printing::impressaoMatricial() = nullptr;
    modelo(QStringLiteral("NF28"), QStringLiteral("'M'"));
    for (const char* codigo : {"NF28", "OS4"}) {
        SCOPED_TRACE(codigo);
        if (QLatin1String(codigo) == QLatin1String("OS4"))
            modelo(QStringLiteral("OS4"), QStringLiteral("'L'"));
        Script::clearShown();
        EXPECT_FALSE(printing::ImprimeLayout(9301, QLatin1String(codigo), 1, QString()));
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
    }
    modelo(QStringLiteral("PD2"), QStringLiteral("'L'"));
}

TEST_F(Despacho, TheChooserReadsBothModelsOfTheType)
{
    pedidofixture::documento(9302, 9202, 9002, QStringLiteral("vl_produtos = 0"), 0);
    const printing::ModelosDocumento a = printing::LeModelosDocumento(9301);
    EXPECT_EQ(a.NmImpressao, QStringLiteral("PEDIDO"));
    EXPECT_EQ(a.NmImpressaoAux, QStringLiteral("ORCAMENTO"));
    EXPECT_EQ(a.modelo, QStringLiteral("PD2"));
    EXPECT_EQ(a.modeloAux, QStringLiteral("PD6"));
    EXPECT_TRUE(a.temAuxiliar);
    EXPECT_TRUE(a.imprimeNota);
    const printing::ModelosDocumento b = printing::LeModelosDocumento(9302);
    EXPECT_FALSE(b.temAuxiliar);  // id_modelo_doc_aux 0
    EXPECT_FALSE(b.imprimeNota);
}

TEST(MolduraLayout, TitleAddressAndCaptions)
{
    EXPECT_EQ(printing::TituloNumerado(QStringLiteral("PEDIDO"), QStringLiteral("1"), 1234),
              QStringLiteral("PEDIDO - 1- Nº 1.234"));
    EXPECT_EQ(printing::TituloNumerado(QStringLiteral("PEDIDO"), QStringLiteral("  "), 1234567),
              QStringLiteral("PEDIDO - 1.234.567"));
    struct Caso {
        const char* nome;
        QStringList partes;  // street, number, complement, district, city, state
        const char* linha;
    } casos[] = {
        {"all_parts", {"Rua A", "10", "Ap 1", "Centro", "Campinas", "SP"}, "Rua A,10 - Ap 1 - Centro - Campinas - SP"},
        {"empty_parts_left_out", {"Rua A", "", " ", "Centro", "", "SP"}, "Rua A - Centro - SP"},
        {"no_street_no_line", {"", "10", "Ap 1", "Centro", "Campinas", "SP"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList& p = c.partes;
        EXPECT_EQ(printing::EnderecoLinhaUnica(p[0], p[1], p[2], p[3], p[4], p[5]), QString::fromUtf8(c.linha));
    }
    EXPECT_EQ(printing::EnderecoComNumero(QStringLiteral("Rua A"), QStringLiteral("10"), QString()),
              QStringLiteral("Rua A - Nº 10"));
    EXPECT_EQ(printing::TituloCPFCNPJ(QStringLiteral("12345678901")), QStringLiteral("CPF:"));
    EXPECT_EQ(printing::TituloCPFCNPJ(QStringLiteral("12345678000195")), QStringLiteral("CNPJ:"));
    EXPECT_EQ(printing::TipoFrete(1), QStringLiteral("CIF"));
    EXPECT_EQ(printing::TipoFrete(2), QStringLiteral("FOB"));
    EXPECT_EQ(printing::TipoFrete(9), QString());
}

// Pictures of the shared data folder are found ignoring case, never
// through a link nor outside the folder.
TEST(MolduraLayout, PicturesOfTheDataFolderIgnoreCase)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("moldura_imagens"));
    QDir(pasta).mkpath(QStringLiteral("imagens"));
    QDir(pasta).mkpath(QStringLiteral("PRODUTOS"));
    QDir(pasta).mkpath(QStringLiteral("fora"));
    const auto grava = [&](const QString& nome) {
        QFile f(QDir(pasta).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    grava(QStringLiteral("imagens/cab12.jpg"));
    grava(QStringLiteral("PRODUTOS/A1.jpg"));
    grava(QStringLiteral("fora/segredo.JPG"));
    QFile::link(QDir(pasta).filePath(QStringLiteral("fora/segredo.JPG")), QDir(pasta).filePath(QStringLiteral("imagens/Rod12.JPG")));
    const QString ini = QDir(pasta).filePath(QStringLiteral("servidor.ini"));
    shared::setServerIniSource([ini] { return ini; });
    EXPECT_EQ(printing::ArquivoCabecalho(12), QDir(pasta).filePath(QStringLiteral("imagens/cab12.jpg")));
    EXPECT_EQ(printing::ArquivoCabecalho(13), QString());
    EXPECT_EQ(printing::ArquivoRodape(12), QString()) << "a link is not followed";
    EXPECT_EQ(printing::ArquivoFotoProduto(QStringLiteral(" a1 ")), QDir(pasta).filePath(QStringLiteral("PRODUTOS/A1.jpg")));
    EXPECT_EQ(printing::ArquivoFotoProduto(QStringLiteral("../fora/segredo")), QString());
    EXPECT_EQ(printing::LeImagem(printing::ArquivoCabecalho(12), true), QByteArray("x"));
    EXPECT_TRUE(printing::LeImagem(QString(), false).isEmpty());
    shared::setServerIniSource({});
}

}  // namespace
