#include "stock/forms/UnSaidasHistoricoMovimento.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgresso.h"
#include "shared/UnTexto.h"
#include "stock/forms/UnConsultarHistoricoMovimento.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

using namespace platform::report;

namespace {

const QStringList kColunasImpressaoHistorico{QStringLiteral("DT_EMISSAO"), QStringLiteral("DS_CLASSE_OPERACAO"),
                                             QStringLiteral("NM_PRODUTO"),  QStringLiteral("QT_PRODUTO"),
                                             QStringLiteral("DS_UNIDADE"),  QStringLiteral("VL_UNITARIO"),
                                             QStringLiteral("VL_FRETE_UNIT")};

QString mascaraHistoricoOu(const QString& m, const char* padrao) { return m.trimmed().isEmpty() ? QLatin1String(padrao) : m.trimmed(); }

}  // namespace

TfrmImpressaoHistoricoMovimento::TfrmImpressaoHistoricoMovimento(QWidget* parent)
    : TfrmRelatorioPadrao(parent), fonte_(kColunasImpressaoHistorico)
{
    qr.page.landscape = false;
    qr.source = &fonte_;
    qr.title = QStringLiteral("Histórico Comercial");
    QRLabel1->text = qr.title;
}

void TfrmImpressaoHistoricoMovimento::Abre(const stock::TabelaHistorico& itens, const Cabecalho& c)
{
    const QString mValor = mascaraHistoricoOu(shared::displayMasks().sMascaraValor, "#,##0.00");
    const QString mQtde = mascaraHistoricoOu(shared::displayMasks().sMascaraQuantidade, "#,##0.000");
    const int w = qr.page.printableWidth();

    Band& titulo = qr.addBand(BandKind::ColumnHeader, 200);
    titulo.addText(0, 0, 300, 40, NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")) + QLatin1Char(':')).bold();
    titulo.addText(300, 0, w - 300, 40, c.empresa).withName(QStringLiteral("qrlNossaEmpresa"));
    titulo.addText(0, 45, 300, 40, QStringLiteral("Período de ")).bold();
    titulo.addText(300, 45, w - 300, 40, c.dataInicial + QStringLiteral(" a ") + c.dataFinal).withName(QStringLiteral("qrlPeriodo"));
    titulo.addText(0, 90, 300, 40, QStringLiteral("Produto:")).bold();
    titulo.addText(300, 90, 700, 40, c.produto).withName(QStringLiteral("qrlProduto"));
    titulo.addText(1000, 90, 420, 40, QStringLiteral("Destinatário / Remetente:")).bold();
    titulo.addText(1420, 90, w - 1420, 40, c.destinatario).withName(QStringLiteral("qrlCliente"));
    const auto cab = [&](int x, int larg, const char* t, bool direita) {
        titulo.addText(x, 150, larg, 40, QString::fromUtf8(t)).bold().align((direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    };
    cab(0, 170, "Data", false);
    cab(175, 330, "Classe Operação", false);
    cab(510, 640, "Produto", false);
    cab(1150, 200, "Quantidade", true);
    cab(1360, 90, "Unid.", false);
    cab(1450, 200, "Preço Unitário", true);
    cab(1650, w - 1650, "Frete Unitário", true);
    titulo.addLine(0, 195, w, 0);

    Band& d = *DetailBand1;
    d.height = 42;
    d.addField(0, 0, 170, 40, QStringLiteral("DT_EMISSAO"));
    d.addField(175, 0, 330, 40, QStringLiteral("DS_CLASSE_OPERACAO"));
    d.addField(510, 0, 640, 40, QStringLiteral("NM_PRODUTO"));
    d.addField(1150, 0, 200, 40, QStringLiteral("QT_PRODUTO")).withMask(mQtde).align(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(1360, 0, 90, 40, QStringLiteral("DS_UNIDADE"));
    d.addField(1450, 0, 200, 40, QStringLiteral("VL_UNITARIO")).withMask(mValor).align(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(1650, 0, w - 1650, 40, QStringLiteral("VL_FRETE_UNIT")).withMask(mValor).align(Qt::AlignRight | Qt::AlignVCenter);

    fonte_.clear();
    for (int i = 0; i < itens.size(); ++i) {
        std::vector<QVariant> linha;
        for (const QString& col : kColunasImpressaoHistorico)
            linha.push_back(itens.valor(i, col));
        fonte_.append(std::move(linha));
    }

    // The summary by class, after the list: the amounts a user may not see
    // are left out of its lines and total.
    const stock::ResumoClassesHistorico r = stock::ResumoClasses(itens);
    const int alturaLinha = 45;
    Band& resumo = qr.addBand(BandKind::Summary, 200 + alturaLinha * (int(r.linhas.size()) + 1));
    resumo.addText(0, 30, w, 45, QStringLiteral("RESUMO POR CLASSE DE OPERAÇÃO")).bold().align(Qt::AlignHCenter | Qt::AlignVCenter);
    const auto linhaResumo = [&](int y, const QString& a, const QString& b, const QString& q, const QString& v, bool negrito) {
        resumo.addText(0, y, 800, 40, a).bold(negrito);
        resumo.addText(800, y, 300, 40, b).bold(negrito).align(Qt::AlignRight | Qt::AlignVCenter);
        resumo.addText(1100, y, 350, 40, q).bold(negrito).align(Qt::AlignRight | Qt::AlignVCenter);
        resumo.addText(1450, y, w - 1450, 40, v).bold(negrito).align(Qt::AlignRight | Qt::AlignVCenter);
    };
    linhaResumo(90, QStringLiteral("Classe de Operação"), QStringLiteral("Operações"), QStringLiteral("Qtde Total"),
                QStringLiteral("Valor Total"), true);
    resumo.addLine(0, 135, w, 0);
    int y = 140;
    const QString mTotal = QStringLiteral("###,##0.00");
    for (const stock::LinhaClasseHistorico& l : r.linhas) {
        linhaResumo(y, l.classe, shared::formatMasked(platform::Decimal(int(l.operacoes)), QStringLiteral("###,##0")),
                    shared::formatMasked(l.quantidade, mQtde), l.valorVisivel ? shared::formatMasked(l.valor, mTotal) : QString(),
                    false);
        y += alturaLinha;
    }
    resumo.addLine(0, y, w, 0);
    linhaResumo(y + 5, QStringLiteral("Total:"), shared::formatMasked(platform::Decimal(int(r.operacoes)), QStringLiteral("###,##0")),
                shared::formatMasked(r.quantidade, mQtde), r.valorVisivel ? shared::formatMasked(r.valor, mTotal) : QString(), true);
}

namespace stock::forms {

TfrmImpressaoHistoricoMovimento* ImprimeHistorico(TfrmConsultarHistoricoMovimento* consulta)
{
    if (consulta->produtos().isEmpty())
        return nullptr;
    auto* relatorio = new TfrmImpressaoHistoricoMovimento(consulta);
    TfrmImpressaoHistoricoMovimento::Cabecalho c;
    c.empresa = consulta->Lk_Empresa->currentText();
    c.dataInicial = consulta->Dt_Inicial->text();
    c.dataFinal = consulta->Dt_Final->text();
    c.produto = consulta->Lk_Produto->currentText();
    c.destinatario = consulta->Lk_Dest_Remetente->currentText();
    relatorio->Abre(consulta->produtos(), c);
    relatorio->Preview()->setObjectName(QStringLiteral("previewHistoricoMovimento"));
    return relatorio;
}

QString GeraPlanilhaHistorico(TfrmConsultarHistoricoMovimento* consulta, bool produtos)
{
    const stock::TabelaHistorico& t = produtos ? consulta->produtos() : consulta->documentos();
    if (t.isEmpty())
        return {};
    const QString caminho = shared::workbookPath(platform::programFolder(), produtos ? stock::NomePlanilhaHistoricoProdutos()
                                                                                       : stock::NomePlanilhaHistoricoDocumentos());
    const QString pasta = QFileInfo(caminho).absolutePath();
    const QString erroGeral = QStringLiteral("Houve um erro durante o processamento !");
    if (!QDir().mkpath(pasta) || (QFileInfo::exists(caminho) && !QFile::remove(caminho))) {
        platform::ui::showWarning(QStringLiteral("Não foi possível criar o arquivo solicitado. Possíveis causas:\n"
                                                 "O arquivo já está aberto.\nO Excel nã está instalado em seu computador."));
        platform::ui::showError(erroGeral);
        return {};
    }
    try {
        // The shared progress window, its footer the row under way, closed
        // however the writing ends.
        MostraProgresso();
        struct Fecha {
            ~Fecha() { FechaProgresso(); }
        } fecha;
        IniciaProgresso(QStringLiteral("Aviso Sistema"), QStringLiteral("Processando..."), QString(), 0, t.size());
        const auto passo = [](int linha, int total) {
            AtualizaRodapeProgresso(QStringLiteral("%1 de %2").arg(linha).arg(total));
            IncrementaProgresso();
        };
        const platform::workbook::SheetPlan plano =
            produtos ? stock::PlanilhaHistoricoProdutos(t, shared::displayMasks().sMascaraQuantidade, passo)
                     : stock::PlanilhaHistoricoDocumentos(t, passo);
        stock::GravaPlanilhaHistorico(plano, caminho);
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::showWarning(QStringLiteral("Não foi possível criar o arquivo solicitado. Possíveis causas:\n"
                                                 "O arquivo já está aberto.\nO Excel nã está instalado em seu computador."));
        platform::ui::showError(erroGeral);
        return {};
    }
    shared::entregaPlanilha(caminho,
                            QStringLiteral("O arquivo \"") + QFileInfo(caminho).fileName() + QStringLiteral("\" foi gravado na pasta ")
                                + QDir::toNativeSeparators(pasta) + QDir::separator(),
                            platform::ui::Icon::Warning);
    return caminho;
}

}  // namespace stock::forms
