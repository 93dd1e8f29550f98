#include "shell/forms/UnPesquisaServicoGeral.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QValidator>

namespace {
class UpperValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};
}  // namespace

TfrmPesquisaServicoGeral::TfrmPesquisaServicoGeral(QWidget* parent)
    : TfrmPesquisaRegistro(QStringLiteral("Pesquisa de Serviços"),
                           {{QStringLiteral("CD_SERVICO"), QStringLiteral("Código Interno")},
                            {QStringLiteral("NM_SERVICO"), QStringLiteral("Nome do Serviço")},
                            {QStringLiteral("NM_GRUPO_SERVICO"), QStringLiteral("Grupo de Serviço")},
                            {QStringLiteral("VL_SERVICO"), QStringLiteral("Valor Unitário"), true},
                            {QStringLiteral("DS_UNIDADE"), QStringLiteral("Unidade")}},
                           QStringLiteral("ID_SERVICO"), parent)
{
    setObjectName(QStringLiteral("frmPesquisaServicoGeral"));
    focaGradeAposPesquisa_ = true;
    auto edit = [this](const QString& rotulo, bool maiusculas) {
        auto* e = new QLineEdit(this);
        if (maiusculas)
            e->setValidator(new UpperValidator(e));
        filtros()->addRow(rotulo, e);
        return e;
    };
    edtPartesNome = edit(QStringLiteral("Partes do Nome"), false);
    edtCodigoInterno = edit(QStringLiteral("Código Interno"), true);
    edtInicioNome = edit(QStringLiteral("Início do Nome"), false);
    edtInicioCodigo = edit(QStringLiteral("Início do Código"), true);
    edtCodigoIssqn = edit(QStringLiteral("Código ISSQN"), true);
    edtCodigoComplementar = edit(QStringLiteral("Código Complementar"), true);
    edtCodigoNbs = edit(QStringLiteral("Código NBS"), true);
    lcGrupoServico = new QComboBox(this);
    lcCentroCusto = new QComboBox(this);
    filtros()->addRow(QStringLiteral("Grupo de Serviço"), lcGrupoServico);
    filtros()->addRow(QStringLiteral("Centro de Custo"), lcCentroCusto);
    connect(grdResultado, &QTableWidget::cellDoubleClicked, this, [this] {
        if (chaveAtual() != 0)
            Confirmar();
    });
}

void TfrmPesquisaServicoGeral::reabreListas()
{
    preencheLista(lcGrupoServico, shell::SqlListaPesquisa(shell::ListaPesquisa::GruposServico));
    preencheLista(lcCentroCusto, shell::SqlListaPesquisa(shell::ListaPesquisa::CentrosCusto));
}

shell::PesquisaSql TfrmPesquisaServicoGeral::montaSql()
{
    shell::FiltroServico f;
    f.partesNome = edtPartesNome->text();
    f.codigoInterno = edtCodigoInterno->text();
    f.inicioNome = edtInicioNome->text();
    f.inicioCodigo = edtInicioCodigo->text();
    f.codigoIssqn = edtCodigoIssqn->text();
    f.codigoComplementar = edtCodigoComplementar->text();
    f.codigoNbs = edtCodigoNbs->text();
    f.idGrupoServico = chaveLista(lcGrupoServico);
    f.idCentroCusto = chaveLista(lcCentroCusto);
    shell::PesquisaSql sql = shell::SqlPesquisaServico(f);
    it_sSql = sql.text;
    return sql;
}

void TfrmPesquisaServicoGeral::NovaPesquisa()
{
    for (QLineEdit* e : {edtPartesNome, edtCodigoInterno, edtInicioNome, edtInicioCodigo, edtCodigoIssqn,
                         edtCodigoComplementar, edtCodigoNbs})
        e->clear();
    lcGrupoServico->setCurrentIndex(0);
    lcCentroCusto->setCurrentIndex(0);
    limpaResultado();
    edtPartesNome->setFocus();
}

void TfrmPesquisaServicoGeral::Confirmar()
{
    QWidget* foco = focusWidget();
    const bool naGrade = foco == grdResultado || foco == btnConfirmar;
    if (!naGrade || chaveAtual() == 0)
        Pesquisar();
    it_iidServico = chaveAtual();
    fecha();
}

void TfrmPesquisaServicoGeral::teclaEnter()
{
    if (focusWidget() == grdResultado) {
        Confirmar();
        return;
    }
    Pesquisar();
}
