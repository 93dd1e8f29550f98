#include "shell/forms/UnPesquisaCentroCusto.h"

#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

TfrmPesquisaCentroCusto::TfrmPesquisaCentroCusto(QWidget* parent)
    : TfrmPesquisaRegistro(QStringLiteral("Pesquisa Centro de Custo"),
                           {{QStringLiteral("NM_CENTRO_CUSTO"), QStringLiteral("Centro de Custo")},
                            {QStringLiteral("CD_CENTRO_CUSTO"), QStringLiteral("Código")}},
                           QStringLiteral("ID_CENTRO_CUSTO"), parent)
{
    setObjectName(QStringLiteral("frmPesquisaCentroCusto"));
    formatoQtde_ = QStringLiteral("0");
    focaGradeAposPesquisa_ = true;
    edtCodigo = new QLineEdit(this);
    edtCodigo->setMaxLength(13);
    lcGrupoCusto = new QComboBox(this);
    edtParteNome = new QLineEdit(this);
    filtros()->addRow(QStringLiteral("Código"), edtCodigo);
    filtros()->addRow(QStringLiteral("Grupo de Custo"), lcGrupoCusto);
    filtros()->addRow(QStringLiteral("Parte do Nome:"), edtParteNome);
}

platform::db::Transaction* TfrmPesquisaCentroCusto::transacao() { return &shared::mainConnection().IBTransaction; }

void TfrmPesquisaCentroCusto::reabreListas()
{
    preencheLista(lcGrupoCusto, shell::SqlListaPesquisa(shell::ListaPesquisa::GruposCusto));
}

shell::PesquisaSql TfrmPesquisaCentroCusto::montaSql()
{
    shell::FiltroCentroCusto f;
    f.codigo = edtCodigo->text();
    f.idGrupoCusto = chaveLista(lcGrupoCusto);
    f.parteNome = edtParteNome->text();
    return shell::SqlPesquisaCentroCusto(f);
}

void TfrmPesquisaCentroCusto::NovaPesquisa()
{
    edtCodigo->clear();
    edtParteNome->clear();
    lcGrupoCusto->setCurrentIndex(0);
    limpaResultado();
    edtCodigo->setFocus();
}

void TfrmPesquisaCentroCusto::Confirmar()
{
    QWidget* foco = focusWidget();
    if (foco == grdResultado || foco == btnConfirmar) {
        const int row = grdResultado->currentRow();
        if (row >= 0 && grdResultado->item(row, 0) && !grdResultado->item(row, 0)->text().isEmpty()) {
            iidCentroCusto = chaveAtual();
            fecha();
            return;
        }
    }
    if (edtCodigo->text().trimmed().isEmpty())
        return;
    try {
        auto& c = shared::mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        shell::AbrePesquisa(q, shell::SqlCentroCustoPorCodigo(edtCodigo->text()));
        if (q.isEmpty()) {
            platform::ui::messageBox(QStringLiteral("Código não Encontrado."), platform::ui::Icon::Warning);
            edtCodigo->setFocus();
            edtCodigo->selectAll();
            return;
        }
        iidCentroCusto = q.fieldByName(QStringLiteral("ID_CENTRO_CUSTO")).asInteger();
        fecha();
    } catch (const std::exception& e) {
        platform::ui::messageBox(QString::fromUtf8(e.what()), platform::ui::Icon::Error);
    }
}
