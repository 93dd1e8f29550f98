#include "people/forms/UnPesquisaAvancadaPessoas.h"

#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

void pesqPessoaLista(QComboBox* combo, const QString& vazio, people::ListaPesquisaPessoa lista)
{
    combo->clear();
    combo->addItem(vazio, QString());
    for (const auto& o : people::OpcoesPesquisaPessoa(lista))
        combo->addItem(o.nome, o.id);
}

}  // namespace

TfrmPesquisaAvancadaPessoas::TfrmPesquisaAvancadaPessoas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPesquisaAvancadaPessoas"));
    setWindowTitle(QStringLiteral("Pesquisa Avançada de Pessoas"));
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        it_iidUsuario = mw->codusuario;
    auto* layout = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    auto* campos = new QFormLayout;
    auto edit = [&](QLineEdit*& e, const char* nome, const QString& rotulo, int maximo = 0) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        if (maximo > 0)
            e->setMaxLength(maximo);
        e->setMinimumWidth(260);
        campos->addRow(rotulo, e);
    };
    auto lista = [&](QComboBox*& c, const char* nome, const QString& rotulo) {
        c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->setMinimumWidth(260);
        campos->addRow(rotulo, c);
    };
    edit(edtNome, "edtNome", QStringLiteral("&Nome"));
    edit(edtEndereco, "edtEndereco", QStringLiteral("&Endereço"), 50);
    edit(edtNumero, "edtNumero", QStringLiteral("Númer&o"), 10);
    edit(edtCEP, "edtCEP", QStringLiteral("&CEP"), 8);
    edtCEP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCEP));
    edit(edtBairro, "edtBairro", QStringLiteral("&Bairro"));
    lista(lkCidade, "lkCidade", QStringLiteral("C&idade"));
    lista(lkEstado, "lkEstado", QStringLiteral("Es&tado"));
    edit(edtFone, "edtFone", QStringLiteral("Fone"), 9);
    edit(edtEmail, "edtEmail", QStringLiteral("E-&mail"));
    lista(lkRepresentante, "lkRepresentante", QStringLiteral("&Representante"));
    lista(lkGrupoFinanceiro, "lkGrupoFinanceiro", QStringLiteral("&Grupo Financeiro"));
    corpo->addLayout(campos);

    auto* grupo = new QVBoxLayout;
    ckMostrarEnderecos = new QCheckBox(QStringLiteral("Mostrar os endereços das pessoas"), this);
    ckMostrarEnderecos->setObjectName(QStringLiteral("ckMostrarEnderecos"));
    ckApenasCategorias = new QCheckBox(QStringLiteral("Apenas Pessoas das Categorias/Segmentos Abaixo"), this);
    ckApenasCategorias->setObjectName(QStringLiteral("ckApenasCategorias"));
    grupo->addWidget(ckMostrarEnderecos);
    grupo->addWidget(ckApenasCategorias);
    auto* categorias = new QGroupBox(QStringLiteral("Categorias da Pessoa"), this);
    auto* segmentos = new QGroupBox(QStringLiteral("Segmentos de Atuação"), this);
    auto* gc = new QGridLayout(categorias);
    auto* gs = new QGridLayout(segmentos);
    for (int i = 0; i < people::PesqNumCategorias; ++i) {
        auto* ck = new QCheckBox(categorias);
        ck->setObjectName(QStringLiteral("ckCategoria%1").arg(i));
        ckCategorias[i] = ck;
        if (i < people::PesqSegmento1) {
            ck->setParent(categorias);
            gc->addWidget(ck, i / 2, i % 2);
        } else {
            ck->setParent(segmentos);
            const int j = i - people::PesqSegmento1;
            gs->addWidget(ck, j / 2, j % 2);
        }
    }
    grupo->addWidget(categorias);
    grupo->addWidget(segmentos);
    grupo->addStretch();
    corpo->addLayout(grupo);
    layout->addLayout(corpo);

    auto* botoes = new QHBoxLayout;
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setToolTip(QStringLiteral("Pesquisa no cadastro de pessoas (F12)"));
    btnNovaPesquisa = new QPushButton(QStringLiteral("No&va Pesquisa"), this);
    btnNovaPesquisa->setObjectName(QStringLiteral("btnNovaPesquisa"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setToolTip(QStringLiteral("Fecha a pesquisa (Alt + F)"));
    botoes->addStretch();
    for (QPushButton* b : {btnPesquisar, btnNovaPesquisa, btnFechar})
        botoes->addWidget(b);
    layout->addLayout(botoes);

    connect(btnPesquisar, &QPushButton::clicked, this, &TfrmPesquisaAvancadaPessoas::Pesquisar);
    connect(btnNovaPesquisa, &QPushButton::clicked, this, [this] { LimpaPesquisa(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ckApenasCategorias, &QCheckBox::toggled, this, [this](bool ligado) {
        for (QCheckBox* ck : ckCategorias)
            ck->setEnabled(ligado);
        MarcaCategorias(false);
    });
    shell::runGuarded([this] {
        pesqPessoaLista(lkCidade, QStringLiteral("<Todas>"), people::ListaPesquisaPessoa::Cidades);
        pesqPessoaLista(lkEstado, QStringLiteral("<Todos>"), people::ListaPesquisaPessoa::Estados);
        pesqPessoaLista(lkRepresentante, QStringLiteral("<Todas>"), people::ListaPesquisaPessoa::Representantes);
        pesqPessoaLista(lkGrupoFinanceiro, QStringLiteral("<Todos>"), people::ListaPesquisaPessoa::GruposFinanceiros);
    });
    LimpaPesquisa();
}

void TfrmPesquisaAvancadaPessoas::LimpaPesquisa()
{
    for (int i = 0; i < people::PesqNumCategorias; ++i) {
        const QString chave = people::ChaveNomeCategoriaPesquisa(i);
        const QString nome = NomeCategoriaPessoa(chave);
        ckCategorias[i]->setText(nome.isEmpty() ? chave : nome);
        ckCategorias[i]->setChecked(false);
        ckCategorias[i]->setEnabled(false);
    }
    for (QLineEdit* e : {edtNome, edtEndereco, edtNumero, edtCEP, edtBairro, edtFone, edtEmail})
        e->clear();
    for (QComboBox* c : {lkCidade, lkEstado, lkRepresentante, lkGrupoFinanceiro})
        c->setCurrentIndex(0);
    ckMostrarEnderecos->setChecked(false);
    ckApenasCategorias->setChecked(false);
    edtNome->setFocus();
}

void TfrmPesquisaAvancadaPessoas::MarcaCategorias(bool marcar)
{
    for (int i : {people::PesqCliente, people::PesqFornecedor, people::PesqMotorista, people::PesqTransportadora,
                  people::PesqEmpresa, people::PesqVendedor})
        ckCategorias[i]->setChecked(marcar);
}

people::CriteriosPesquisaPessoa TfrmPesquisaAvancadaPessoas::criterios() const
{
    people::CriteriosPesquisaPessoa c;
    c.nome = edtNome->text();
    c.endereco = edtEndereco->text();
    c.numero = edtNumero->text();
    c.cep = edtCEP->text();
    c.bairro = edtBairro->text();
    c.fone = edtFone->text();
    c.email = edtEmail->text();
    c.cidade = lkCidade->currentData().toInt();
    c.estado = lkEstado->currentData().toString();
    c.representante = lkRepresentante->currentData().toInt();
    c.grupoFinanceiro = lkGrupoFinanceiro->currentData().toInt();
    c.mostrarEnderecos = ckMostrarEnderecos->isChecked();
    c.apenasCategorias = ckApenasCategorias->isChecked();
    for (int i = 0; i < people::PesqNumCategorias; ++i)
        c.categorias[i] = ckCategorias[i]->isChecked();
    return c;
}

void TfrmPesquisaAvancadaPessoas::Pesquisar()
{
    shell::runGuarded([this] {
        const people::PesquisaPessoas p = people::MontaPesquisaAvancadaPessoasUsuario(criterios(), it_iidUsuario);
        if (p.endereco) {
            ckMostrarEnderecos->setChecked(true);
            if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
                mw->bPesquisaEndereco = true;
        }
        gsSQL_Pes = p.sql;
        accept();
    });
}

void TfrmPesquisaAvancadaPessoas::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F12) {
        Pesquisar();
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace people::forms {
void installPesquisaAvancadaPessoas()
{
    shell::registerForm(QStringLiteral("TfrmPesquisaAvancadaPessoas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmPesquisaAvancadaPessoas(parent); });
}
}  // namespace people::forms
