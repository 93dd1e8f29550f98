#include "commercial/forms/UnReparosOperacaoTelas.h"
#include "platform/db/Campos.h"
#include "data/UnDmProdutos.h"
#include "commercial/forms/UnNFComercio.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmAtualizaCustoOperacaoComercial::TfrmAtualizaCustoOperacaoComercial(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmAtualizaCustoOperacaoComercial"));
    setWindowTitle(QStringLiteral("Atualiza Custo das Operações Comerciais"));
    btnConfirmar->setText(QStringLiteral("&Processar"));
    auto* l = new QVBoxLayout(areaParametros());
    auto* aviso = new QLabel(QStringLiteral("Este processamento irá atualizar o Custo dos Produtos informado no momento da venda, com o "
                                            "custo existente na tabela de produtos."),
                             areaParametros());
    aviso->setWordWrap(true);
    l->addWidget(aviso);
    auto* periodo = new QHBoxLayout;
    dtInicio = new QDateEdit(areaParametros());
    dtFinal = new QDateEdit(areaParametros());
    dtInicio->setObjectName(QStringLiteral("dtInicio"));
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* d : {dtInicio, dtFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    auto* lp = new QLabel(QStringLiteral("Documentos &Emitidos de"), areaParametros());
    lp->setBuddy(dtInicio);
    periodo->addWidget(lp);
    periodo->addWidget(dtInicio);
    periodo->addWidget(new QLabel(QStringLiteral("à"), areaParametros()));
    periodo->addWidget(dtFinal);
    periodo->addStretch();
    l->addLayout(periodo);
    auto* opcao = new QGroupBox(QStringLiteral("Caso exista custo na Operação Comercial"), areaParametros());
    auto* lo = new QVBoxLayout(opcao);
    rbManter = new QRadioButton(QStringLiteral("&Manter o custo da operação comercial"), opcao);
    rbAlterar = new QRadioButton(QStringLiteral("&Alterar para o custo da tabela de produtos"), opcao);
    rbManter->setChecked(true);
    lo->addWidget(rbManter);
    lo->addWidget(rbAlterar);
    l->addWidget(opcao);
    l->addWidget(new QLabel(QStringLiteral("Documentos que ficaram com o Custo do Produto zerado"), areaParametros()));
    DBGrid1 = new QTableWidget(0, 7, areaParametros());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Custo"), QStringLiteral("Série"), QStringLiteral("Documento"),
                                        QStringLiteral("Oper."), QStringLiteral("Código"), QStringLiteral("Produto"),
                                        QStringLiteral("Emissão")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setMinimumHeight(220);
    l->addWidget(DBGrid1, 1);
    auto* botoes = new QHBoxLayout;
    btnConsultarDocumento = new QPushButton(QStringLiteral("Consultar &Documento"), areaParametros());
    btnConsultarProduto = new QPushButton(QStringLiteral("Consultar Pr&oduto"), areaParametros());
    lblAguarde = new QLabel(QStringLiteral("Aguarde"), areaParametros());
    Gauge = new QProgressBar(areaParametros());
    lblAguarde->hide();
    Gauge->hide();
    botoes->addWidget(btnConsultarDocumento);
    botoes->addWidget(btnConsultarProduto);
    botoes->addWidget(lblAguarde);
    botoes->addWidget(Gauge, 1);
    l->addLayout(botoes);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnConsultarDocumento, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { consulta(true); }); });
    connect(btnConsultarProduto, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { consulta(false); }); });
    resize(760, 560);
}

void TfrmAtualizaCustoOperacaoComercial::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    dtInicio->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    btnConsultarDocumento->setEnabled(false);
    btnConsultarProduto->setEnabled(false);
    dtInicio->setFocus();
}

void TfrmAtualizaCustoOperacaoComercial::btnConfirmarClick()
{
    DBGrid1->setRowCount(0);
    semCusto_.clear();
    btnConsultarDocumento->setEnabled(false);
    btnConsultarProduto->setEnabled(false);
    struct Esconde {
        TfrmAtualizaCustoOperacaoComercial* f;
        ~Esconde()
        {
            f->Gauge->hide();
            f->lblAguarde->hide();
        }
    } esconde{this};
    // A failure of the update (undone whole) or of the list is told in plain
    // words; the items keep the costs they had.
    const auto falhou = [] {
        platform::ui::refuse(QStringLiteral("Ocorreram problemas no processamento entre em contato com o administrador do sistema"),
                             platform::ui::Icon::Error);
    };
    int n = 0;
    try {
        n = commercial::AtualizaCustoItens(dtInicio->date(), dtFinal->date(), rbManter->isChecked(), [this](int feito, int total) {
            if (feito == 1) {
                Gauge->setRange(0, total);
                Gauge->show();
                lblAguarde->show();
            }
            Gauge->setValue(feito);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception&) {
        falhou();
    }
    bEncontrouRegistros = n > 0;
    if (!bEncontrouRegistros) {
        platform::ui::messageBox(QStringLiteral("Não foram encontrados registros atendam essas condições"), platform::ui::Icon::Warning,
                                 platform::ui::Ok, QStringLiteral("Avisso do Sistema"));
        return;
    }
    try {
        semCusto_ = commercial::ListaItensSemCusto(dtInicio->date(), dtFinal->date());
    } catch (const std::exception&) {
        falhou();
    }
    DBGrid1->setRowCount(int(semCusto_.size()));
    for (int i = 0; i < semCusto_.size(); ++i) {
        const commercial::ItemSemCusto& s = semCusto_[i];
        const QStringList textos{shared::formatMasked(s.custo, QStringLiteral("#,##0.00")), s.serie, s.documento, s.operacao,
                                 s.codigoProduto, s.produto, s.emissao.toString(QStringLiteral("dd/MM/yyyy"))};
        for (int c = 0; c < textos.size(); ++c)
            DBGrid1->setItem(i, c, new QTableWidgetItem(textos[c]));
    }
    const bool tem = !semCusto_.isEmpty();
    btnConsultarDocumento->setEnabled(tem);
    btnConsultarProduto->setEnabled(tem);
    if (tem)
        DBGrid1->setCurrentCell(0, 0);
    platform::ui::showInfo(QStringLiteral("Operação concluída com sucesso"));
}

void TfrmAtualizaCustoOperacaoComercial::consulta(bool documento)
{
    const int linha = DBGrid1->currentRow();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (linha < 0 || linha >= semCusto_.size() || !menu)
        return;
    const commercial::ItemSemCusto& s = semCusto_[linha];
    if (documento) {
        // An open operation form is brought forward on the item's document
        // (what it holds is no answer); a new one opens on it.
        for (QWidget* w : menu->listaFormularios())
            if (auto* operacao = qobject_cast<TfrmNFComercio*>(w)) {
                menu->VerificaFormAtivo(QStringLiteral("TfrmNFComercio"), QStringLiteral("frmNFComercio"));
                // Its pending change is saved first; a refused save keeps it.
                operacao->salvaBarra();
                if (dmProdutos && platform::db::editando(dmProdutos->IBQ_NF_Comercio))
                    return;
                operacao->ExecutaFiltroSQL(commercial::FiltroCabecalho{}.e(commercial::ColunaFiltro::IdNfComercio, s.idNfComercio));
                return;
            }
    }
    menu->ProcuraRegistro = documento ? QStringLiteral("id_nf_comercio,%1").arg(s.idNfComercio)
                                      : QStringLiteral("id_produto,%1").arg(s.idProduto);
    menu->AbreTelaRegistrada(documento ? QStringLiteral("TfrmNFComercio") : QStringLiteral("TfrmCadastroProdutos"));
}

TfrmAtualzaNumeroDocumentoParcela::TfrmAtualzaNumeroDocumentoParcela(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmAtualzaNumeroDocumentoParcela"));
    setWindowTitle(QStringLiteral("Atualizar Número do Documento das Parcelas"));
    auto* l = new QVBoxLayout(this);
    auto* aviso = new QLabel(QStringLiteral("Esta rotina irá atualizar o número do documento das parcelas do Financeiro que tenham "
                                            "vínculo com a Operação Comercial."),
                             this);
    aviso->setWordWrap(true);
    l->addWidget(aviso);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Quantidade de Registros Atualizados:"), this));
    lblQuantidade = new QLabel(QStringLiteral("0"), this);
    lblQuantidade->setObjectName(QStringLiteral("lblQuantidade"));
    linha->addWidget(lblQuantidade);
    linha->addStretch();
    l->addLayout(linha);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();
    l->addWidget(ProgressBar1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("&Processar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    b->addWidget(BitBtn1);
    l->addLayout(b);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    resize(460, 160);
}

void TfrmAtualzaNumeroDocumentoParcela::BitBtn1Click()
{
    ProgressBar1->setRange(0, 0);
    ProgressBar1->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    struct Esconde {
        QProgressBar* b;
        ~Esconde()
        {
            b->setRange(0, 100);
            b->setValue(0);
            b->hide();
        }
    } esconde{ProgressBar1};
    const commercial::ResultadoNumeroParcelas r = commercial::AtualizaNumeroDocumentoParcelas();
    lblQuantidade->setText(QString::number(r.operacoes));
    platform::ui::showInfo(QStringLiteral("Processo concluído com Sucesso"));
}

namespace commercial::forms {

void installReparosOperacao()
{
    shell::registerForm(QStringLiteral("TfrmAtualizaCustoOperacaoComercial"),
                        [](QWidget* parent) -> QWidget* { return new TfrmAtualizaCustoOperacaoComercial(parent); });
    shell::registerForm(QStringLiteral("TfrmAtualzaNumeroDocumentoParcela"),
                        [](QWidget* parent) -> QWidget* { return new TfrmAtualzaNumeroDocumentoParcela(parent); });
}

}  // namespace commercial::forms
