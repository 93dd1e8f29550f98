#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "printing/UnImpressaoPessoas.h"
#include "printing/UnRelProdutosFabricante.h"
#include "printing/forms/UnCarteirinha.h"
#include "printing/forms/UnEtiquetasPessoas.h"
#include "printing/forms/UnFichaPessoa.h"
#include "printing/forms/UnRelProdutosFabricante.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace printing::forms;
namespace pp = printing::pessoas;
namespace pf = printing::produtosfabricante;

namespace {

// A word pdftotext found on a page, its top-left corner in millimetres.
struct PalavraPdf {
    QString texto;
    double x, y;
};

std::vector<PalavraPdf> palavrasPdfPessoas(const QString& pdf, int pagina)
{
    const QString html = testsupport::runTool(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
         pdf, QStringLiteral("-")});
    static const QRegularExpression re(QString::fromLatin1(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    std::vector<PalavraPdf> r;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r.push_back({m.captured(3).replace(QStringLiteral("&amp;"), QStringLiteral("&")), m.captured(1).toDouble() * 25.4 / 72,
                     m.captured(2).toDouble() * 25.4 / 72});
    }
    return r;
}

// Every place of a word on the page.
std::vector<PalavraPdf> ondePdfPessoas(const std::vector<PalavraPdf>& ps, const QString& texto)
{
    std::vector<PalavraPdf> r;
    for (const PalavraPdf& p : ps)
        if (p.texto == texto)
            r.push_back(p);
    return r;
}

QString pastaImpressaoPessoas()
{
    static const QString pasta = testsupport::workFolder(QStringLiteral("impressao_pessoas"));
    return pasta;
}

// The parts laid out and written: the PDF's path.
QString escrevePdfPessoas(const PartesLayout& partes, const QString& nome)
{
    const QString pdf = QDir(pastaImpressaoPessoas()).filePath(nome + QStringLiteral(".pdf"));
    GeraComposto(partes).writePdf(pdf);
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        testsupport::pdfPageImage(pdf, 1, 60).save(QDir(outra).filePath(nome + QStringLiteral(".png")));
    return pdf;
}

// A layout unit of the zoom-60 designs in millimetres, as placed.
double mm60Pessoas(int unidades)
{
    return pp::UnidadesParaDecimos(unidades, 60) / 10.0;
}

// Ana: client, selected, "other" categories 2 and 5, a billing and
// correspondence address (street of 25 and number of 4), two contacts.
// Bruno: employee, selected. Carla: selected, a 60-character street, no
// complement. Dario: supplier and manufacturer, category "Outros 3", an
// address without city.
class ImpressaoPessoas : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (9501, 'Campinas', 'SP')",
            "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, tp_pessoa, no_cnpj_cpf, ct_cliente, "
            "ct_fornecedor, ct_funcionario, st_selecionado, ct_outros_2, ct_outros_5) values (9801, 'Ana Cliente da Silva', "
            "'Ana', '101', 'F', '12345678901', 'S', 'N', 'N', 'S', 'S', 'S')",
            "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, ct_funcionario, st_selecionado) values "
            "(9802, 'Bruno Funcionario', 'Bruno', '102', 'S', 'S')",
            "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, st_selecionado) values "
            "(9803, 'Carla Sem Foto', 'Carla', '103', 'S')",
            "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, tp_pessoa, no_cnpj_cpf, ct_cliente, "
            "ct_fornecedor, ct_fabrica, ct_funcionario, ct_outros_3, no_nire) values (9804, 'Dario Fornecedor Ltda', 'Dario', "
            "'104', 'J', '12345678000195', 'S', 'S', 'S', 'N', 'S', 'NIRE77')",
            "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, id_cidade, nm_logradouro, ds_numero, ds_complemento, "
            "nm_bairro, no_cep, st_corresp, st_fatura) values (9811, 9801, 9501, 'Rua das Palmeiras Altas X', '1234', "
            "'Apto 1', 'Centro', '13010100', 'S', 'S')",
            "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, id_cidade, nm_logradouro, ds_numero, nm_bairro, no_cep, "
            "st_corresp) values (9812, 9802, 9501, 'Rua do Bruno', '5', 'Vila', '13010200', 'S')",
            "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, id_cidade, nm_logradouro, nm_bairro, no_cep, st_corresp) "
            "values (9813, 9803, 9501, 'Avenida Comprida de Nome Muito Extenso Que Passa dos Cinquen', 'Vila', '13010300', 'S')",
            "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, id_cidade, nm_logradouro, no_cep, st_corresp) values "
            "(9814, 9804, 9599, 'Rua Sem Cidade', '13010400', 'S')",
            "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, id_cidade, nm_logradouro, no_cep) values "
            "(9815, 9804, 9501, 'Rua Sem Tipo', '13010500')",
            "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, ct_funcionario) values "
            "(9805, 'Eva Sem Nada', 'Eva', '105', 'N')",
            "insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone, nm_e_mail, "
            "st_contato_cobranca, ct_administrador, st_fone_principal, st_email_principal) values "
            "(9821, 9801, 'Joana', '(19) 3333-0001', 'joana@ana.com', 'S', 'S', 'S', 'S')",
            "insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone, ct_administrador) values "
            "(9822, 9801, 'Pedro', '(19) 3333-0002', 'S')",
            "insert into cad_produto (id_produto, cd_produto, nm_produto, ds_unidade, id_fabrica, vl_venda, vl_custo, st_venda) "
            "values (9831, 'PF1', 'Parafuso Dario', 'UN', 9804, 12.5, 7.25, 'S')",
            "insert into cad_produto (id_produto, cd_produto, nm_produto, ds_unidade, vl_venda, vl_custo, st_venda) values "
            "(9832, 'PF2', 'Porca Sem Fabricante', 'CX', 3.4, 1.1, 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }

    static pp::TextoEndereco endereco(const QString& contato = QStringLiteral("Joana"))
    {
        return {QStringLiteral("Ana Cliente"), contato,         QStringLiteral("Rua Um"), QStringLiteral("10"),
                QStringLiteral("Apto 1"),      QStringLiteral("Centro"), QStringLiteral("Campinas"), QStringLiteral("SP"),
                pp::FormataCEPDigitado(QStringLiteral("12345678"))};
    }
};

}  // namespace

TEST_F(ImpressaoPessoas, SingleLabelGoesToTheFirstFreePosition)
{
    struct Caso {
        int saltar;
        int x, topo;  // zoom-60 units of the name
    };
    for (const Caso c : {Caso{0, 14, 6}, Caso{12, 258, 123}, Caso{25, 14, 6}, Caso{-1, 14, 6}, Caso{10, 258, 6},
                         Caso{1, 16, 63}, Caso{19, 258, 525}}) {
        const QString pdf = escrevePdfPessoas(PartesEtiquetaPessoa(endereco(), c.saltar), QStringLiteral("etiqueta_%1").arg(c.saltar + 1));
        const auto nome = ondePdfPessoas(palavrasPdfPessoas(pdf, 1), QStringLiteral("Ana"));
        ASSERT_EQ(nome.size(), 1u) << c.saltar;
        EXPECT_NEAR(nome[0].x, 3.8 + mm60Pessoas(c.x), 0.4) << c.saltar;
        EXPECT_NEAR(nome[0].y, 12.7 + mm60Pessoas(c.topo), 1.0) << c.saltar;
        if (c.saltar == 0) {
            // Custom paper: 215.9 x 297.4 mm.
            EXPECT_TRUE(testsupport::pdfInfo(pdf).value(QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 843")))
                << testsupport::pdfInfo(pdf).value(QStringLiteral("Page size")).toStdString();
            const QString t = testsupport::pdfPageText(pdf, 1).simplified();
            for (const char* linha : {"A/C: Joana", "Rua Um, N° 10", "Apto 1 - Centro", "12345-678 - Campinas - SP"})
                EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha << "\n" << t.toStdString();
        }
    }
}

TEST_F(ImpressaoPessoas, LabelContactAndPostalCode)
{
    EXPECT_FALSE(testsupport::pdfPageText(escrevePdfPessoas(PartesEtiquetaPessoa(endereco(QString()), 0), QStringLiteral("sem_contato")), 1)
                     .contains(QStringLiteral("A/C:")));
    // Blanks are a contact for the label (the envelopes trim it).
    EXPECT_TRUE(testsupport::pdfPageText(escrevePdfPessoas(PartesEtiquetaPessoa(endereco(QStringLiteral("   ")), 0), QStringLiteral("brancos")), 1)
                    .contains(QStringLiteral("A/C:")));
    EXPECT_FALSE(testsupport::pdfPageText(escrevePdfPessoas(PartesEnvelope(endereco(QStringLiteral("   ")), pp::ModeloEnvelope::Destinatario, {}, {}),
                                                  QStringLiteral("envelope_brancos")),
                                          1)
                     .contains(QStringLiteral("A/C:")));
    EXPECT_EQ(pp::FormataCEPDigitado(QStringLiteral("12345678")), QStringLiteral("12345-678"));
    EXPECT_EQ(pp::FormataCEPDigitado(QStringLiteral("1234567")), QStringLiteral("1234567"));
    EXPECT_EQ(pp::FormataCEPDigitado(QStringLiteral("12345-678")), QStringLiteral("12345-678"));
}

TEST_F(ImpressaoPessoas, BulkLabelAddressMemo)
{
    const QString rua25 = QStringLiteral("Rua das Palmeiras Altas X");
    const QString rua60 = QStringLiteral("Avenida Comprida de Nome Muito Extenso Que Passa dos Cinquen");
    ASSERT_EQ(rua25.size(), 25);
    ASSERT_EQ(rua60.size(), 60);
    struct Caso {
        QString rua, numero, complementoBairro;
        int colunas;
        QString esperado;
    };
    const Caso casos[] = {
        {rua25, QStringLiteral("1234"), QStringLiteral("Apto 1   Centro"), 3,
         rua25 + QStringLiteral("\n, nº 1234 - Apto 1   Centro\nCampinas - SP - 13010100")},
        {rua25, QStringLiteral("1234"), QStringLiteral("Apto 1   Centro"), 2,
         rua25 + QStringLiteral(", nº 1234 - Apto 1   Centro\nCampinas - SP - 13010100")},
        {rua25, QStringLiteral("123"), QString(), 3, rua25 + QStringLiteral(", nº 123\nCampinas - SP - 13010100")},
        {rua60, QString(), QString(), 3, rua60.left(28) + QLatin1Char('\n') + rua60.mid(28, 22) + QStringLiteral("\nCampinas - SP - 13010100")},
        {rua60, QString(), QString(), 2, rua60 + QStringLiteral("\nCampinas - SP - 13010100")},
    };
    for (const Caso& c : casos) {
        const pp::EnderecoCorrespondencia e{QStringLiteral("X"), c.rua, c.numero, QStringLiteral("13010100"),
                                            c.complementoBairro, QStringLiteral("Campinas - SP")};
        EXPECT_EQ(pp::MemoEtiquetaCorrespondencia(e, c.colunas), c.esperado) << c.esperado.toStdString();
    }
}

TEST_F(ImpressaoPessoas, BulkLabelsReadTheVisibleAddressesOnTheSheetsPitch)
{
    const auto nomes = [](const std::vector<pp::EnderecoCorrespondencia>& v) {
        QStringList r;
        for (const auto& e : v)
            r << e.pesquisa;
        return r;
    };
    // The employee only for HR; the address without its city row gives no label.
    const auto visiveis = pp::LeEnderecosCorrespondencia(tr(), false, false);
    EXPECT_EQ(nomes(visiveis), (QStringList{QStringLiteral("Ana"), QStringLiteral("Carla")}));
    EXPECT_EQ(nomes(pp::LeEnderecosCorrespondencia(tr(), true, true)),
              (QStringList{QStringLiteral("Ana"), QStringLiteral("Bruno"), QStringLiteral("Carla")}));
    ASSERT_EQ(visiveis.size(), 2u);
    EXPECT_TRUE(visiveis[1].complementoBairro.isEmpty()) << "no complement: neither part";
    EXPECT_EQ(pp::LegendaQuantidade(QStringLiteral("Todas as Pessoas      ( Qtde: 000.000 )"), 1234),
              QStringLiteral("Todas as Pessoas      ( Qtde: 1.234 )"));

    struct Folha {
        pp::ModeloEtiqueta modelo;
        int colunas;
        double passoHorizontal, esquerda;
        const char* papel;
    };
    for (const Folha f : {Folha{pp::ModeloEtiqueta::Pimaco6281, 2, 107.0, 4.0, "595 x 842"},
                          Folha{pp::ModeloEtiqueta::Pimaco6180, 3, 69.7, 4.8, "612 x 792"}}) {
        std::vector<pp::EnderecoCorrespondencia> v;
        for (int i = 0; i < 10 * f.colunas + 1; ++i)
            v.push_back({QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Rua"), QStringLiteral("1"),
                         QStringLiteral("13010100"), QString(), QStringLiteral("Campinas - SP")});
        const QString pdf = escrevePdfPessoas(PartesEtiquetasCorrespondencia(v, f.modelo), QStringLiteral("correspondencia_%1").arg(f.colunas));
        EXPECT_TRUE(testsupport::pdfInfo(pdf).value(QStringLiteral("Page size")).startsWith(QLatin1String(f.papel)));
        EXPECT_EQ(testsupport::pdfInfo(pdf).value(QStringLiteral("Pages")), QStringLiteral("2")) << "ten rows a sheet";
        const auto ps = palavrasPdfPessoas(pdf, 1);
        // Down the first column, then the next: label i is row i % 10 of column i / 10.
        for (int i = 0; i < 10 * f.colunas; ++i) {
            const auto w = ondePdfPessoas(ps, QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')));
            ASSERT_EQ(w.size(), 1u) << i;
            EXPECT_NEAR(w[0].x, f.esquerda + 2.4 + (i / 10) * f.passoHorizontal, 0.3) << i;
            EXPECT_NEAR(w[0].y, 12.7 + 1.6 + (i % 10) * 25.4, 0.8) << i;
        }
    }
}

TEST_F(ImpressaoPessoas, EnvelopeMarginsAndModels)
{
    testsupport::execute({"update tab_parametro set vl_margem_env_reme_sup = null, vl_margem_env_reme_esq = null"});
    EXPECT_EQ(pp::LeMargensEnvelope(tr(), pp::ModeloEnvelope::Remetente).superior, 0);
    pp::GravaMargensEnvelope(tr(), pp::ModeloEnvelope::Remetente, {10, 7});
    pp::GravaMargensEnvelope(tr(), pp::ModeloEnvelope::CartaoA4, {3, 4});
    EXPECT_NE(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select vl_margem_env_reme_sup from tab_parametro")),
              QStringLiteral("10")) << "nothing stored before the form's commit";
    tr().commitRetaining();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select vl_margem_env_reme_sup from tab_parametro")),
              QStringLiteral("10"));
    const pp::MargensEnvelope m = pp::LeMargensEnvelope(tr(), pp::ModeloEnvelope::Remetente);
    EXPECT_EQ(m.superior, 10);
    EXPECT_EQ(m.esquerda, 7);
    EXPECT_EQ(pp::LeMargensEnvelope(tr(), pp::ModeloEnvelope::CartaoA4).esquerda, 4);
    EXPECT_THROW(pp::MargemDoTexto(QStringLiteral("1; drop table x")), platform::ConversionError);
    EXPECT_EQ(pp::DeslocamentoMargens({10, 10}).abaixo, 12);
    EXPECT_EQ(pp::DeslocamentoMargens({10, 10}).direita, 11);

    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        logo.save(&b, "PNG");
    }
    const QString remetente = escrevePdfPessoas(PartesEnvelope(endereco(), pp::ModeloEnvelope::Remetente, {10, 10}, png), QStringLiteral("remetente"));
    const QString t = testsupport::pdfPageText(remetente, 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Remetente:")));
    EXPECT_FALSE(t.contains(QStringLiteral("Destinatário:")));
    EXPECT_TRUE(testsupport::pdfInfo(remetente).value(QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")));
    // The name at 175 units right and 19 down, moved 11 and 12 by the margins.
    const auto nome = ondePdfPessoas(palavrasPdfPessoas(remetente, 1), QStringLiteral("Ana"));
    ASSERT_EQ(nome.size(), 1u);
    EXPECT_NEAR(nome[0].x, 5 + mm60Pessoas(175 + 11), 0.4);
    EXPECT_NEAR(nome[0].y, 5 + mm60Pessoas(19 + 12), 1.0);
    const QImage pagina = testsupport::pdfPageImage(remetente, 1, 72);
    const QColor noLogo(pagina.pixel(int((5 + mm60Pessoas(11) + 5) / 25.4 * 72), int((5 + mm60Pessoas(12) + 5) / 25.4 * 72)));
    EXPECT_TRUE(noLogo.red() > 200 && noLogo.green() < 60) << noLogo.name().toStdString();

    EXPECT_TRUE(testsupport::pdfPageText(escrevePdfPessoas(PartesEnvelope(endereco(), pp::ModeloEnvelope::Destinatario, {}, {}), QStringLiteral("destinatario")), 1)
                    .contains(QStringLiteral("Destinatário:")));
    // The folded sheet: portrait, the fold note, never a logo.
    const PartesLayout dobras = PartesEnvelope(endereco(), pp::ModeloEnvelope::CartaoA4, {}, png);
    const QString pdf = escrevePdfPessoas(dobras, QStringLiteral("duas_dobras"));
    EXPECT_TRUE(testsupport::pdfPageText(pdf, 1).contains(QStringLiteral("Dobrar aqui")));
    EXPECT_EQ(dobras.front()->qr.element(QStringLiteral("QRImage1")), nullptr);
    EXPECT_TRUE(testsupport::pdfInfo(pdf).value(QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")));
}

TEST_F(ImpressaoPessoas, RecordSheetBandsRolesAndEmptyLists)
{
    const auto texto = [](int id, const QString& nome) {
        const pp::FichaPessoa f = pp::LeFichaPessoa(tr(), id);
        return testsupport::pdfText(escrevePdfPessoas(PartesFichaCadastral(f, pp::LeContatosFicha(tr(), id), pp::LeEnderecosFicha(tr(), id),
                                                                 f.cnpjCpf, {}),
                                            nome))
            .simplified();
    };
    const QString carla = texto(9805, QStringLiteral("ficha_eva"));
    EXPECT_FALSE(carla.contains(QStringLiteral("DETALHES DO CLIENTE")));
    EXPECT_FALSE(carla.contains(QStringLiteral("DETALHES DO FORNECEDOR")));
    // Without contacts or addresses the titles print alone.
    for (const char* titulo : {"INFORMAÇÕES PARA CONTATO", "ENDEREÇOS", "DADOS ADICIONAIS"})
        EXPECT_TRUE(carla.contains(QString::fromUtf8(titulo))) << titulo;
    EXPECT_FALSE(carla.contains(QStringLiteral("Departamento:")));
    EXPECT_FALSE(carla.contains(QStringLiteral("Complemento:")));

    const QString dario = texto(9804, QStringLiteral("ficha_dario"));
    for (const char* parte : {"DETALHES DO CLIENTE", "DETALHES DO FORNECEDOR", "NIRE: NIRE77", "Clente, Fornecedor, Fabricante",
                              "CNPJ: 12.345.678/0001-95", "Razão Social:", "Endereço:"})
        EXPECT_TRUE(dario.contains(QString::fromUtf8(parte))) << parte << "\n" << dario.toStdString();
    EXPECT_FALSE(dario.contains(QStringLiteral("Endereço par:")));

    const pp::FichaPessoa ana = pp::LeFichaPessoa(tr(), 9801);
    const auto contatos = pp::LeContatosFicha(tr(), 9801);
    ASSERT_EQ(contatos.size(), 2u);
    EXPECT_EQ(pp::PapeisContato(contatos[0]),
              (QStringList{QStringLiteral("Contato Cobrança:"), QStringLiteral("Administrador da Zodurad:")}));
    EXPECT_EQ(pp::PapeisContato(contatos[1]), QStringList{QStringLiteral("Administrador da Zodurad:")});
    const PartesLayout partes = PartesFichaCadastral(ana, contatos, pp::LeEnderecosFicha(tr(), 9801), ana.cnpjCpf, {});
    const platform::report::Document doc = GeraComposto(partes);
    // The block with two role lines is 20 pixels taller; the next starts again.
    std::vector<double> papel, nomes;
    for (const auto& pagina : doc.pages)
        for (const auto& item : pagina) {
            if (item.element->name == QLatin1String("lblPapel"))
                papel.push_back(item.rect.top());
            if (item.text == QLatin1String("Nome:"))
                nomes.push_back(item.rect.top());
        }
    ASSERT_EQ(papel.size(), 2u);
    ASSERT_EQ(nomes.size(), 2u);
    EXPECT_EQ(nomes[0] - papel[0], pp::UnidadesParaDecimos(42, 100));
    EXPECT_EQ(nomes[1] - papel[1], pp::UnidadesParaDecimos(22, 100));
    EXPECT_EQ(papel[1] - papel[0], pp::UnidadesParaDecimos(98, 100) + pp::UnidadesParaDecimos(20, 100));
    const QString t = testsupport::pdfText(escrevePdfPessoas(partes, QStringLiteral("ficha_ana")));
    for (const char* parte : {"Contato Cobrança:", "Administrador da Zodurad:", "CPF: 123.456.789-01", "Pessoa Física",
                              "Endereço para Faturamento, Correspondência:", "Fone Principal,", "joana@ana.com email Principal"})
        EXPECT_TRUE(t.simplified().contains(QString::fromUtf8(parte))) << parte << "\n" << t.toStdString();
}

TEST_F(ImpressaoPessoas, PersonsListHidesEmployeesAndNamesCategories)
{
    const shared::CategoryNames antes = shared::categoryNames();
    shared::categoryNames().NomeCategoriaOutros_3 = QStringLiteral("Natação");
    const auto gera = [](bool rh, const QString& nome) {
        TfrmRelPessoas layout(pp::LePessoasLista(tr(), false, rh), QStringLiteral("Relatório de Pessoas"), true, true, false);
        const QString pdf = QDir(pastaImpressaoPessoas()).filePath(nome + QStringLiteral(".pdf"));
        layout.SalvaPdf(pdf);
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            testsupport::pdfPageImage(pdf, 1, 60).save(QDir(outra).filePath(nome + QStringLiteral(".png")));
        return testsupport::pdfText(pdf).simplified();
    };
    const QString usuario = gera(false, QStringLiteral("pessoas_usuario"));
    EXPECT_FALSE(usuario.contains(QStringLiteral("Bruno")));
    EXPECT_TRUE(gera(true, QStringLiteral("pessoas_rh")).contains(QStringLiteral("Bruno")));
    for (const char* parte : {"Fornecedor, Fabricante, Natação", "Cliente, Segmento 1, Segmento 4", "Rua das Palmeiras Altas X, Nº 1234",
                              "13010-100", "Contato Principal: Joana Fone: (19) 3333-0001", "Contato Financeiro: Joana",
                              "Impressão:", "Grupo Financeiro", "Categorias da Pessoa"})
        EXPECT_TRUE(usuario.contains(QString::fromUtf8(parte))) << parte << "\n" << usuario.toStdString();
    EXPECT_FALSE(usuario.contains(QStringLiteral("Contato Comercial:")));
    // The counts leave out whom the user may not see.
    EXPECT_EQ(pp::ContaPessoas(tr(), false, false) + 1, pp::ContaPessoas(tr(), false, true));
    EXPECT_EQ(pp::ContaPessoas(tr(), true, false), 2);
    shared::categoryNames() = antes;
}

TEST_F(ImpressaoPessoas, CardsPhotoModalitiesAndBarcodes)
{
    // Without a background the dialog says so and prints nothing.
    testsupport::execute({"update tab_parametro set imagem_carteirinha = null"});
    platform::ui::Script::clearShown();
    {
        TfrmParRelImpressaoCarteirinha dialogo;
        dialogo.btnConfirmarClick();
    }
    ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
    EXPECT_EQ(platform::ui::Script::shown()[0].text,
              QStringLiteral("Arquivo de imagem do Cartão de Identificação não encontrado.\rSelecione o arquivo em Configurações Gerais"));

    // Ana has a red photo; Bruno none; Carla a photo named in lower case.
    const QString dados = QDir(pastaImpressaoPessoas()).filePath(QStringLiteral("dados"));
    QDir(dados).mkpath(QStringLiteral("pessoas"));
    QImage foto(60, 80, QImage::Format_RGB32);
    foto.fill(Qt::red);
    foto.save(QDir(dados).filePath(QStringLiteral("pessoas/101.JPG")), "JPG");
    foto.save(QDir(dados).filePath(QStringLiteral("pessoas/103.jpg")), "JPG");
    shared::setServerIniSource([dados] { return QDir(dados).filePath(QStringLiteral("servidor.ini")); });
    QImage fundo(400, 120, QImage::Format_RGB32);
    fundo.fill(QColor(200, 230, 200));
    QByteArray jpg;
    {
        QBuffer b(&jpg);
        b.open(QIODevice::WriteOnly);
        fundo.save(&b, "JPG");
    }
    const auto pessoas = pp::LePessoasCartao(tr(), 0);
    ASSERT_EQ(pessoas.size(), 3u);
    EXPECT_EQ(pp::ModalidadesCartao(pessoas[0]), QStringLiteral("Segmento 1 - Segmento 4"));
    EXPECT_EQ(pp::ModalidadesCartao(pessoas[1]), QString());
    const QString pdf = escrevePdfPessoas(PartesCarteirinhas(pessoas, jpg, QDate(2027, 3, 9), false), QStringLiteral("carteirinhas"));
    const QString t = testsupport::pdfPageText(pdf, 1).simplified();
    EXPECT_TRUE(t.contains(QStringLiteral("Modalidade: Segmento 1 - Segmento 4")));
    EXPECT_EQ(t.count(QStringLiteral("Válida até 09/03/2027")), 3);
    EXPECT_EQ(t.count(QStringLiteral("Modalidade:")), 1);
    const QImage pagina = testsupport::pdfPageImage(pdf, 1, 200);
    const auto px = [](double mm) { return int(mm / 25.4 * 200); };
    for (int i = 0; i < 3; ++i) {
        // The middle of the photo area: red with a photo, the background without.
        const QColor c(pagina.pixel(px(10 + 3.4 + 13.5), px(10 + i * 49.5 + 2.1 + 17.6)));
        if (i == 1)
            EXPECT_GT(c.green(), 150) << "card " << i;
        else
            EXPECT_TRUE(c.red() > 200 && c.green() < 80) << "card " << i;
        const QString png = QDir(pastaImpressaoPessoas()).filePath(QStringLiteral("cartao_%1.png").arg(i));
        pagina.copy(px(10 + 85), px(10 + i * 49.5 + 27), px(80), px(20)).save(png);
        EXPECT_EQ(testsupport::decodeBarcodes(png), QStringList{QStringLiteral("CODE-128:%1").arg(101 + i)}) << i;
    }
    const QString soCodigo = testsupport::pdfPageText(escrevePdfPessoas(PartesCarteirinhas(pessoas, jpg, QDate(2027, 3, 9), true),
                                                              QStringLiteral("carteirinhas_codigo")),
                                                      1);
    EXPECT_FALSE(soCodigo.contains(QStringLiteral("Válida")));
    EXPECT_FALSE(soCodigo.contains(QStringLiteral("Ana")));
}

TEST_F(ImpressaoPessoas, ProductListPriceColumnsAndEmptyManufacturer)
{
    const auto produtos = pf::LeProdutosFabricante(tr(), {});
    ASSERT_GE(produtos.size(), 2u);
    const auto gera = [&](int p1, int p2, const QString& nome) {
        auto layout = std::make_unique<TfrmRelatorioProdutos>(produtos, QStringLiteral("Relatório de Produtos por Fabricante"),
                                                              QStringLiteral("Fabricante"), p1, p2, QString());
        const QString pdf = QDir(pastaImpressaoPessoas()).filePath(nome + QStringLiteral(".pdf"));
        layout->SalvaPdf(pdf);
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            testsupport::pdfPageImage(pdf, 1, 60).save(QDir(outra).filePath(nome + QStringLiteral(".png")));
        return std::make_pair(std::move(layout), testsupport::pdfText(pdf));
    };
    const auto [nenhum, semPrecos] = gera(0, 0, QStringLiteral("produtos_sem_precos"));
    EXPECT_FALSE(semPrecos.contains(QStringLiteral("Preço")));
    EXPECT_FALSE(semPrecos.contains(QStringLiteral("12,50")));
    // A product without manufacturer heads its group with an empty caption.
    EXPECT_TRUE(semPrecos.contains(QStringLiteral("Porca Sem Fabricante")));
    EXPECT_TRUE(semPrecos.contains(QStringLiteral("Dario")));
    const auto [segundo, soSegundo] = gera(0, 6, QStringLiteral("produtos_segundo_preco"));
    EXPECT_TRUE(soSegundo.contains(QStringLiteral("Preço de Varejo")));
    EXPECT_TRUE(soSegundo.contains(QStringLiteral("12,50")));
    EXPECT_EQ(segundo->QRLabel5->x, TfrmRelatorioProdutos::kXPreco1);
    EXPECT_EQ(segundo->QRLabel11->x, TfrmRelatorioProdutos::kXPreco1);
    const auto [ambos, doisPrecos] = gera(2, 6, QStringLiteral("produtos_dois_precos"));
    EXPECT_TRUE(doisPrecos.contains(QStringLiteral("Preço de Custo")));
    EXPECT_TRUE(doisPrecos.contains(QStringLiteral("7,25")));
    EXPECT_EQ(ambos->QRLabel5->x, TfrmRelatorioProdutos::kXPreco2);
    pf::FiltroProdutos f;
    f.fabricante = 9804;
    EXPECT_EQ(pf::LeProdutosFabricante(tr(), f).size(), 1u);
}
