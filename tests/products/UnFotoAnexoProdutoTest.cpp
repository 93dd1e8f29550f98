#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnFotoAnexoProduto.h"
#include "products/UnRegrasProduto.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ui::Script;
using products::TipoRisco;

namespace {

QByteArray fotoLe(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void fotoEscreve(const QString& caminho, const QByteArray& conteudo, QFileDevice::Permissions extra = {})
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    f.close();
    if (extra)
        f.setPermissions(f.permissions() | extra);
}

TEST(FotoAnexoProduto, FotoGravadaSubstituidaERenomeada)
{
    QTemporaryDir raiz;
    const QString pasta = raiz.filePath(QStringLiteral("Produtos"));
    Script::install();
    // The folder is made on the first photo; a second replaces the first,
    // also when the old one was written with the name in capitals.
    const QString caminho = products::GravaFotoProduto(pasta, QStringLiteral("AB1"), "primeira");
    EXPECT_EQ(QFileInfo(caminho).fileName(), QStringLiteral("AB1.jpg"));
    fotoEscreve(pasta + QStringLiteral("/AB1.JPG"), "antiga");
    products::GravaFotoProduto(pasta, QStringLiteral("AB1"), "segunda");
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("AB1.jpg")});
    EXPECT_EQ(fotoLe(products::ArquivoFotoProduto(pasta, QStringLiteral("ab1 "))), "segunda");

    EXPECT_TRUE(products::RenomeiaFotoProduto(pasta, QStringLiteral("AB1"), QStringLiteral("AB2")));
    EXPECT_EQ(fotoLe(products::ArquivoFotoProduto(pasta, QStringLiteral("AB2"))), "segunda");
    EXPECT_TRUE(products::ArquivoFotoProduto(pasta, QStringLiteral("AB1")).isEmpty());
    EXPECT_TRUE(products::ArquivoFotoProduto(pasta, QString()).isEmpty());

    // A folder that cannot be made is refused with its name.
    fotoEscreve(raiz.filePath(QStringLiteral("arquivo")), "x");
    const QString impossivel = raiz.filePath(QStringLiteral("arquivo/Produtos"));
    Script::clearShown();
    EXPECT_THROW(products::GravaFotoProduto(impossivel, QStringLiteral("AB1"), "x"), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Não pode ser Criado o Diretório ") + impossivel);
    Script::uninstall();
}

TEST(FotoAnexoProduto, SoAbreEnderecoWebOuArquivoComum)
{
    QTemporaryDir raiz;
    const QString doc = raiz.filePath(QStringLiteral("manual.pdf"));
    const QString prog = raiz.filePath(QStringLiteral("instala.sh"));
    fotoEscreve(doc, "pdf");
    fotoEscreve(prog, "#!/bin/sh", QFile::ExeOwner);
    struct Caso {
        QString anexo;
        bool abre;
    };
    for (const Caso& c : {Caso{QStringLiteral("https://fabricante.example/ficha"), true},
                          Caso{QStringLiteral("http://10.0.0.1/manual"), true}, Caso{QStringLiteral("ftp://x/y"), false},
                          Caso{QStringLiteral("file:///etc/passwd"), false}, Caso{doc, true}, Caso{prog, false},
                          Caso{raiz.path(), false}, Caso{raiz.filePath(QStringLiteral("falta.pdf")), false},
                          Caso{QString(), false}})
        EXPECT_EQ(products::EnderecoAnexoProduto(c.anexo).has_value(), c.abre) << c.anexo.toStdString();
    EXPECT_EQ(products::EnderecoAnexoProduto(doc)->toLocalFile(), doc);
}

// Product 1, protective equipment 1 "Luvas" (with its picture) and 2
// "Avental", risk sign 1 "Tóxico".
class RiscosProduto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        ASSERT_TRUE(raiz.isValid());
        for (const char* s : {"delete from CAD_PRODUTO_EPI", "delete from CAD_PRODUTO_SINAL_RISCO", "delete from TAB_EPI",
                              "delete from TAB_SINALIZACAO_RISCO", "delete from CAD_PRODUTO where ID_PRODUTO = 1",
                              "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (1, 'P1', 'Ácido', 'L')",
                              "insert into TAB_EPI (ID_EPI, NM_EPI) values (1, 'Luvas')",
                              "insert into TAB_EPI (ID_EPI, NM_EPI) values (2, 'Avental')",
                              "insert into TAB_SINALIZACAO_RISCO (ID_SINALIZACAO_RISCO, NM_RISCO) values (1, 'Tóxico')"})
            testsupport::execute({QString::fromUtf8(s)});
        shared::mainConnection().IBTransaction.commit();
        shared::setServerIniSource([ini = raiz.filePath(QStringLiteral("servidor.ini"))] { return ini; });
        ASSERT_TRUE(QDir().mkpath(raiz.filePath(QStringLiteral("Imagens/EPIs"))));
        fotoEscreve(raiz.filePath(QStringLiteral("Imagens/EPIs/Luvas.jpg")), "jpg");
    }
    void TearDown() override
    {
        shared::setServerIniSource({});
        DatabaseSuite::TearDown();
    }
    static QStringList nomes(const std::vector<products::ItemRiscoProduto>& itens)
    {
        QStringList n;
        for (const auto& i : itens)
            n << i.nome + (i.imagem.isEmpty() ? QString() : QStringLiteral("*"));
        return n;
    }
    QTemporaryDir raiz;
};

TEST_F(RiscosProduto, LigacaoFeitaDuasVezesEhUmaLinhaEExcluirDesliga)
{
    auto& tr = shared::mainConnection().IBTransaction;
    products::IncluiRiscoProduto(tr, TipoRisco::EPI, 1, 1);
    products::IncluiRiscoProduto(tr, TipoRisco::EPI, 1, 1);
    products::IncluiRiscoProduto(tr, TipoRisco::EPI, 1, 2);
    products::IncluiRiscoProduto(tr, TipoRisco::Sinalizacao, 1, 1);
    EXPECT_EQ(nomes(products::ItensRiscoProduto(tr, TipoRisco::EPI, 1)), (QStringList{"Avental", "Luvas*"}));
    EXPECT_EQ(nomes(products::ItensRiscoProduto(tr, TipoRisco::Sinalizacao, 1)), QStringList{QStringLiteral("Tóxico")});
    EXPECT_TRUE(products::ItensRiscoDisponiveis(tr, TipoRisco::EPI, 1).empty());

    products::ExcluiRiscoProduto(tr, TipoRisco::EPI, 1, 2);
    tr.rollback();  // the changes were committed as they were made
    EXPECT_EQ(nomes(products::ItensRiscoProduto(tr, TipoRisco::EPI, 1)), QStringList{QStringLiteral("Luvas*")});
    EXPECT_EQ(nomes(products::ItensRiscoDisponiveis(tr, TipoRisco::EPI, 1)), QStringList{QStringLiteral("Avental")});
}

}  // namespace
