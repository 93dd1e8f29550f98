#include "shared/MainConnection.h"
#include "shell/forms/PesquisasRegistro.h"
#include "shell/forms/unPesquisaPessoa.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

using shell::CategoriaPessoa;

// Persons 41 client, 42 supplier, 43 client and supplier, 44 carrier, 45 a
// name holding an apostrophe, no category.
class PesquisaPessoa : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("pesquisa-pessoa"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_CLIENTE, CT_FORNECEDOR) "
            "values (41, '41', 'Alfa Comercio', 'ALFA', '11144477735', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_CLIENTE, CT_FORNECEDOR) "
            "values (42, '42', 'Beta Insumos', 'BETA', '52998224725', 'N', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR) "
            "values (43, '43', 'Alfredo Ambos', 'GAMA', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_TRANSPORT) "
            "values (44, '44', 'Delta Transportes', 'DELTA', 'N', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (45, '45', 'D''Avila Servicos', 'D''AVILA', 'N')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        shell::forms::installSearchDialogs();
        mostra();
    }

    // The keys the grid shows, in its order.
    static QList<int> chaves(const TfrmPesquisarPessoas* p)
    {
        QList<int> out;
        for (int r = 0; r < p->grdResultado->rowCount(); ++r)
            out << p->grdResultado->item(r, 0)->data(Qt::UserRole).toInt();
        return out;
    }
    // Only the fixture's persons (the template may hold others).
    static QList<int> nossas(QList<int> ids)
    {
        ids.erase(std::remove_if(ids.begin(), ids.end(), [](int id) { return id < 41 || id > 45; }), ids.end());
        return ids;
    }
};

TEST_F(PesquisaPessoa, FindsPersonsByEachCriterion)
{
    struct Caso {
        const char* nome;
        const char* nomeCompleto;
        const char* nomePesquisa;
        const char* cnpjCpf;
        QList<CategoriaPessoa> categorias;
        QList<int> esperadas;  // ordered by full name
    };
    const Caso casos[] = {
        {"full name from its beginning, any case", "alf", "", "", {}, {41, 43}},
        {"search name", "", "bet", "", {}, {42}},
        {"CNPJ/CPF", "", "", "52998224725", {}, {42}},
        {"an apostrophe in the text", "d'av", "", "", {}, {45}},
        {"client or supplier", "", "", "", {shell::Cliente, shell::Fornecedor}, {41, 43, 42}},
        {"carrier", "", "", "", {shell::Transportadora}, {44}},
        {"name and category together", "al", "", "", {shell::Fornecedor}, {43}},
        {"nothing matches", "zzz", "", "", {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QPointer<TfrmPesquisarPessoas> p = shell::forms::AbrePesquisaPessoas(nullptr, c.categorias);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Pesquisar Pessoas"));
        p->edtNomeCompleto->setText(QString::fromUtf8(c.nomeCompleto));
        p->edtNomePesquisa->setText(QString::fromUtf8(c.nomePesquisa));
        p->edtCnpjCpf->setText(QString::fromUtf8(c.cnpjCpf));
        clica(p->btnPesquisar);
        EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(nossas(chaves(p)), c.esperadas);
        EXPECT_EQ(p->lblQtde->text(), QString::number(p->grdResultado->rowCount()));
        clica(p->btnFechar);
        testsupport::liberaFechadas();
    }
}

TEST_F(PesquisaPessoa, ShowAllKeepsTheCategoriesAndNewSearchClears)
{
    QPointer<TfrmPesquisarPessoas> p = shell::forms::AbrePesquisaPessoas(nullptr, {shell::Transportadora});
    ASSERT_NE(p, nullptr);
    p->edtNomeCompleto->setText(QStringLiteral("alfa"));
    clica(p->btnMostrarTodos);
    EXPECT_TRUE(p->edtNomeCompleto->text().isEmpty());
    EXPECT_EQ(nossas(chaves(p)), QList<int>({44}));
    p->ckbCategoria[shell::Transportadora]->setChecked(false);
    clica(p->btnMostrarTodos);
    EXPECT_EQ(nossas(chaves(p)), QList<int>({41, 43, 42, 45, 44}));
    clica(p->btnNovaPesquisa);
    EXPECT_EQ(p->grdResultado->rowCount(), 0);
    EXPECT_EQ(p->lblQtde->text(), QStringLiteral("0"));
}

TEST_F(PesquisaPessoa, TheOpenerIsDisabledWhileTheSearchIsOpen)
{
    QWidget abridor;
    QPointer<TfrmPesquisarPessoas> p = shell::forms::AbrePesquisaPessoas(&abridor);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(abridor.isEnabled());
    clica(p->btnFechar);
    testsupport::liberaFechadas();
    EXPECT_TRUE(p.isNull());
    EXPECT_TRUE(abridor.isEnabled());
}

}  // namespace
