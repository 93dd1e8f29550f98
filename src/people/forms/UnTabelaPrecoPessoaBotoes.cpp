#include "people/forms/UnTabelaPrecoPessoaBotoes.h"

#include "data/UndmLookUp.h"
#include "people/UnTabelaPrecoPessoa.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace people::forms {

namespace {

const QString kGrupo = QStringLiteral("(2E) Operações Comerciais");

int tabelaAtual(TfrmCadastroPessoas& tela)
{
    platform::db::DataSet* ds = tela.dsPadrao ? tela.dsPadrao->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_TABELA_PRECO")).toInt() : 0;
}

int pessoaAtual(TfrmCadastroPessoas& tela)
{
    platform::db::DataSet* ds = tela.dsPadrao ? tela.dsPadrao->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_PESSOA")).toInt() : 0;
}

// The price-table screens belong to the pricing area; one not built yet says so.
QWidget* abreTelaPreco(const QString& classe)
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw || !shell::formFactory(classe)) {
        platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
        return nullptr;
    }
    return mw->AbreTelaRegistrada(classe);
}

}  // namespace

void MontaTabelaPrecoPessoa(TfrmCadastroPessoas& tela)
{
    TfrmCadastroPessoas::Grupo* g = tela.grupo(kGrupo);
    if (!g)
        return;
    auto* form = static_cast<QFormLayout*>(g->conteudo->layout());
    auto* linha = new QHBoxLayout;
    auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), g->conteudo);
        b->setObjectName(QString::fromLatin1(nome));
        linha->addWidget(b);
        return b;
    };
    QPushButton* criar = botao("btnCriarTabelaPreco", "Criar tabela de preço para esta pessoa");
    QPushButton* incluir = botao("btnIncluirTabelaPreco", "Incluir produto nesta tabela de preço");
    QPushButton* consultar = botao("btnConsultarTabelaPreco", "Consultar os produtos desta tabela de preço");
    QPushButton* excluir = botao("btnExcluirTabelaPreco", "Excluir tabela de preço desta pessoa");
    linha->addStretch();
    form->insertRow(form->rowCount() - 1, linha);

    TfrmCadastroPessoas* t = &tela;
    auto estados = [t, criar, incluir, consultar, excluir](int) {
        const bool temTabela = tabelaAtual(*t) > 0;
        criar->setEnabled(!temTabela);
        for (QPushButton* b : {incluir, consultar, excluir})
            b->setEnabled(temTabela);
    };
    QObject::connect(tela.dsPadrao, &platform::db::DataSource::dataChanged, g->conteudo, estados);
    estados(-1);

    QObject::connect(criar, &QPushButton::clicked, g->conteudo, [t] {
        shell::runGuarded([t] {
            VerificaCriarTabelaPrecoPessoa(tabelaAtual(*t));
            if (QWidget* w = abreTelaPreco(QStringLiteral("TfrmCriarTabelaPreco")))
                w->setProperty("itIdCliente", pessoaAtual(*t));
        });
    });
    for (QPushButton* b : {incluir, consultar})
        QObject::connect(b, &QPushButton::clicked, g->conteudo, [] {
            shell::runGuarded([] { abreTelaPreco(QStringLiteral("TfrmTabelaPrecoProduto")); });
        });
    QObject::connect(excluir, &QPushButton::clicked, g->conteudo, [t] {
        shell::runGuarded([t] {
            const int tabela = tabelaAtual(*t);
            const int pessoa = pessoaAtual(*t);
            if (tabela <= 0 || pessoa <= 0)
                return;
            if (!ExcluiTabelaPrecoPessoa(pessoa, tabela, shared::mainConnection().IBDezeridi))
                return;
            if (dmLookUp)
                dmLookUp->Reabre(QStringLiteral("IBQ_TabelaPreco"));
            if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
                mw->bttAtualizaClick();
        });
    });
}

}  // namespace people::forms
