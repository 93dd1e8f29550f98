#include "imports/UnQuadroImportacao.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "platform/workbook/Workbook.h"
#include "products/UnPlanilhaEntrada.h"
#include "shared/UnFuncaoQuorvel.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace imports {

namespace ui = platform::ui;
namespace wb = platform::workbook;

QString PlanilhaQuadro::texto(int linha, int coluna) const
{
    if (linha < 1 || coluna < 1 || linha > int(celulas_.size()))
        return {};
    const QStringList& l = celulas_[size_t(linha - 1)];
    return coluna <= l.size() ? l[coluna - 1] : QString();
}

QString TextoNumeroPlanilha(double valor)
{
    if (!std::isfinite(valor))
        return QString::number(valor);
    if (valor == std::floor(valor) && std::fabs(valor) < 1e15)
        return QString::number(qint64(valor));
    // Fifteen significant digits, as the spreadsheet keeps them, in fixed form.
    const int inteiros = std::fabs(valor) < 1 ? 1 : int(std::floor(std::log10(std::fabs(valor)))) + 1;
    QString t = QString::number(valor, 'f', std::max(0, 15 - inteiros));
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString NomeArquivoLog(const QString& entrada, NomeLog regra, const QString& sufixo)
{
    // Only the file's own name is cut, so the log stays in the input's
    // folder: a "." of a folder is not the name's, and a name shorter than
    // four characters leaves only the suffix there.
    const qsizetype barra = std::max(entrada.lastIndexOf(QLatin1Char('/')), entrada.lastIndexOf(QLatin1Char('\\')));
    const QString pasta = entrada.left(barra + 1);
    const QString nome = entrada.mid(barra + 1);
    if (regra == NomeLog::SemUltimos4) {
        // The last four characters are the ".xls" these imports were made
        // for; a workbook saved as ".xlsx" loses its whole extension, not
        // all but its dot.
        const qsizetype corte = nome.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? 5 : 4;
        return pasta + nome.left(std::max<qsizetype>(0, nome.size() - corte)) + sufixo;
    }
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    return pasta + (ponto < 0 ? QString() : nome.left(ponto)) + sufixo;
}

QString MensagemArquivoNaoInformado() { return QStringLiteral("Informe o arquivo para importação !"); }

QString MensagemFalhaAbertura()
{
    return QStringLiteral("O sistema não conseguiu criar o Arquivo de Importação no Formato Excel.\n"
                          "Verifique se existe o programa Excel instalado nesta maquina.");
}

QString MensagemFalhaLog()
{
    return QStringLiteral("O sistema não conseguiu criar o Arquivo de Log no Formato Excel.\n"
                          "Verifique se existe o programa Excel instalado nesta maquina.");
}

QString MensagemOcorrencias() { return QStringLiteral("Algumas ocorrências foram registradas no log de processamento."); }

QString MensagemContagemProdutos(int lidos, int gravados)
{
    return QStringLiteral("Processamento realizado com sucesso. \nQuantidade de registros lidos:") + QString::number(lidos)
           + QStringLiteral("\nQuantidade de registros gravados: ") + QString::number(gravados);
}

QString MensagemContagem(int lidos, int gravados)
{
    return QStringLiteral("Processamento realizado com sucesso.\nQuantidade de registros lidos: ") + QString::number(lidos)
           + QStringLiteral("\nQuantidade de registros gravados: ") + QString::number(gravados);
}

std::optional<PlanilhaQuadro> LePlanilhaQuadro(const QString& caminho, QString* motivo)
{
    const QFileInfo info(caminho);
    if (!info.isFile()) {
        if (motivo)
            *motivo = QStringLiteral("O arquivo não foi encontrado.");
        return std::nullopt;
    }
    if (info.size() > kTamanhoMaximoPlanilha) {
        if (motivo)
            *motivo = QStringLiteral("O arquivo tem mais de 50 MB.");
        return std::nullopt;
    }
    const std::optional<products::PlanilhaEntrada> lida = products::LePlanilhaEntradaConteudo(caminho, motivo);
    if (!lida)
        return std::nullopt;
    PlanilhaQuadro p;
    p.celulas_.resize(size_t(lida->linhas()));
    for (int r = 0; r < lida->linhas(); ++r) {
        const auto& linha = lida->celulas_[size_t(r)];
        QStringList& destino = p.celulas_[size_t(r)];
        for (const products::CelulaEntrada& c : linha)
            destino << (c.tipo == products::CelulaEntrada::Tipo::Numero ? TextoNumeroPlanilha(c.numero) : c.texto);
        // Trailing empty cells do not widen the sheet.
        while (!destino.isEmpty() && destino.last().isEmpty())
            destino.removeLast();
        p.ultimaColuna_ = std::max(p.ultimaColuna_, int(destino.size()));
    }
    while (!p.celulas_.empty() && p.celulas_.back().isEmpty())
        p.celulas_.pop_back();
    return p;
}

QuadroImportacao::QuadroImportacao(ConfiguracaoQuadro configuracao, platform::db::Database& banco)
    : cfg_(std::move(configuracao)), banco_(banco)
{
}

void QuadroImportacao::EscreveLog(const QString& tipo, const QString& descricao)
{
    EntradaLog e;
    e.linha = cfg_.linhaLogOrdinal ? QtdeLidos : LinhaAtual;
    e.codigo = cfg_.colunaCodigo > 0 ? celulaAparada(cfg_.colunaCodigo) : QString();
    e.nome = cfg_.colunaNome > 0 ? celulaAparada(cfg_.colunaNome) : QString();
    e.tipo = tipo;
    e.descricao = descricao;
    if (cfg_.ajustaEntradaLog)
        cfg_.ajustaEntradaLog(e);
    entradas_.push_back(std::move(e));
    ++LinhaLog;
    HouveOcorrencia = true;
}

void QuadroImportacao::RecusaLinha(const QString& tipo, const QString& descricao)
{
    EscreveLog(tipo, descricao);
    LinhaRecusada = true;
}

void QuadroImportacao::ContaGravado() { gravadoNaLinha_ = true; }

bool QuadroImportacao::gravaLog(std::vector<EntradaLog>& entradas, QString* motivo) const
{
    try {
        wb::Writer arquivo(NomeLogArquivo);
        wb::Sheet& folha = arquivo.addSheet(cfg_.folhaLog);
        wb::CellFormat negrito;
        negrito.bold = true;
        const QStringList titulos{QStringLiteral("Linha"), cfg_.tituloCodigo, cfg_.tituloNome, QStringLiteral("Tipo de Ocorrência"),
                                  QStringLiteral("Descrição")};
        for (int c = 0; c < titulos.size(); ++c)
            folha.writeText(0, c, titulos[c], negrito);
        int linha = 1;
        for (const EntradaLog& e : entradas) {
            folha.writeNumber(linha, 0, e.linha);
            folha.writeText(linha, 1, e.codigo);
            folha.writeText(linha, 2, e.nome);
            folha.writeText(linha, 3, e.tipo);
            folha.writeText(linha, 4, e.descricao);
            ++linha;
        }
        folha.fitColumns();
        arquivo.close();
        return true;
    } catch (const std::exception& e) {
        if (motivo)
            *motivo = QString::fromStdString(e.what());
        return false;
    }
}

ResultadoQuadro QuadroImportacao::Executa(const QString& arquivo, const PassoLinha& passo, const Progresso& progresso)
{
    ResultadoQuadro r;
    if (emExecucao_)
        return r;
    if (arquivo.trimmed().isEmpty())
        ui::refuse(MensagemArquivoNaoInformado(), ui::Icon::Warning);
    emExecucao_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{emExecucao_};

    NomeArquivo = arquivo.trimmed();
    NomeLogArquivo = NomeArquivoLog(NomeArquivo, cfg_.regraNomeLog, cfg_.sufixoLog);
    QtdeLidos = 0;
    QtdeGravados = 0;
    LinhaLog = 2;
    HouveOcorrencia = false;
    LinhaRecusada = false;
    entradas_.clear();
    planilha_ = {};

    // An old log goes first, before the input is read.
    if (QFileInfo::exists(NomeLogArquivo) && !QFile::remove(NomeLogArquivo)) {
        ui::messageBox(MensagemFalhaLog() + QStringLiteral("\n\nO arquivo ") + NomeLogArquivo
                           + QStringLiteral(" não pôde ser apagado."),
                       ui::Icon::Warning);
        return r;
    }
    QString motivoAbertura;
    std::optional<PlanilhaQuadro> lida = LePlanilhaQuadro(NomeArquivo, &motivoAbertura);
    if (!lida) {
        ui::messageBox(MensagemFalhaAbertura() + QStringLiteral("\n\n") + motivoAbertura, ui::Icon::Warning);
        return r;
    }
    planilha_ = std::move(*lida);
    if (cfg_.validaLayout) {
        const QString erro = cfg_.validaLayout(planilha_);
        if (!erro.isEmpty()) {
            ui::messageBox(erro, ui::Icon::Warning);
            return r;
        }
    }
    // The log is made before any row is imported: a folder the log cannot
    // be written to would otherwise lose the reasons of the refused rows
    // after the others were stored.
    {
        std::vector<EntradaLog> nenhuma;
        QString motivoLog;
        if (!gravaLog(nenhuma, &motivoLog)) {
            ui::messageBox(MensagemFalhaLog() + QStringLiteral("\n\n") + motivoLog, ui::Icon::Warning);
            return r;
        }
    }
    LinhaAtual = cfg_.primeiraLinha ? cfg_.primeiraLinha(planilha_) : 1;
    ValorParada = planilha_.texto(LinhaAtual, cfg_.colunaParada);
    const int maximo = planilha_.ultimaLinha();

    using platform::db::Transaction;
    if (cfg_.antesDoLoop) {
        try {
            Transaction tr(&banco_, Transaction::EndAction::Rollback);
            tr.start();
            cfg_.antesDoLoop(tr);
            tr.commit();
        } catch (const platform::SilentAbort&) {
            return r;
        } catch (const std::exception& e) {
            ui::messageBox(QString::fromStdString(e.what()), ui::Icon::Error);
            return r;
        }
    }

    r.fim = ResultadoQuadro::Fim::Concluido;
    const int porTransacao = std::max(1, cfg_.linhasPorTransacao);
    Transaction tr(&banco_, Transaction::EndAction::Rollback);
    int naTransacao = 0;     // rows kept on the open transaction
    int gravadosAbertos = 0; // of them, rows whose record was posted
    auto confirma = [&] {
        if (tr.active())
            tr.commit();
        QtdeGravados += gravadosAbertos;
        naTransacao = 0;
        gravadosAbertos = 0;
    };
    QString motivo;
    // The same few statements for every row: each prepared once.
    platform::db::StatementReuse reuso(banco_);
    while (!ValorParada.isEmpty()) {
        if (progresso)
            progresso(LinhaAtual, maximo);
        if (!(cfg_.pulaLinha && cfg_.pulaLinha(*this))) {
            ++QtdeLidos;
            LinhaRecusada = false;
            gravadoNaLinha_ = false;
            QString erro;
            bool falhou = false;
            try {
                if (!tr.active())
                    tr.start();
                // Rows sharing a transaction are undone by a savepoint; a
                // row alone on its transaction by the rollback.
                std::optional<platform::db::Savepoint> ponto;
                if (porTransacao > 1)
                    ponto.emplace(tr);
                passo(*this, tr);
                if (LinhaRecusada) {
                    if (ponto)
                        ponto->undo();
                    else
                        tr.rollback();
                    if (cfg_.aoDesfazerLinha)
                        cfg_.aoDesfazerLinha();
                } else {
                    if (ponto)
                        ponto->release();
                    ++naTransacao;
                    if (gravadoNaLinha_)
                        ++gravadosAbertos;
                    if (naTransacao >= porTransacao)
                        confirma();
                }
            } catch (const platform::SilentAbort&) {
                falhou = true;
            } catch (const std::exception& e) {
                falhou = true;
                erro = QString::fromStdString(e.what());
            } catch (...) {
                falhou = true;
            }
            if (falhou) {
                // One row a transaction: nothing else is on it.
                if (porTransacao == 1 && tr.active()) {
                    try {
                        tr.rollback();
                    } catch (...) {
                    }
                }
                if (cfg_.aoDesfazerLinha)
                    cfg_.aoDesfazerLinha();
                EscreveLog(cfg_.tipoErroLinha, cfg_.descricaoErroLinha ? cfg_.descricaoErroLinha(erro) : erro);
                if (cfg_.continuaAposErro && !cfg_.continuaAposErro(erro)) {
                    r.fim = ResultadoQuadro::Fim::Interrompido;
                    break;
                }
            }
        }
        ++LinhaAtual;
        ValorParada = planilha_.texto(LinhaAtual, cfg_.colunaParada);
        LinhaRecusada = false;
    }
    try {
        confirma();
    } catch (const std::exception& e) {
        if (cfg_.aoDesfazerLinha)
            cfg_.aoDesfazerLinha();
        r.fim = ResultadoQuadro::Fim::Interrompido;
        ui::messageBox(QString::fromStdString(e.what()), ui::Icon::Error);
    }

    r.lidos = QtdeLidos;
    r.gravados = QtdeGravados;
    r.entradas = entradas_;
    // The log is written whatever became of the loop; headings only when
    // nothing was refused.
    if (!gravaLog(entradas_, &motivo)) {
        ui::messageBox(MensagemFalhaLog() + QStringLiteral("\n\n") + motivo, ui::Icon::Warning);
    } else {
        r.log = NomeLogArquivo;
    }
    if (r.fim == ResultadoQuadro::Fim::Concluido || cfg_.mensagensAposInterrupcao) {
        if (HouveOcorrencia)
            ui::messageBox(MensagemOcorrencias(), ui::Icon::Information);
        ui::messageBox(cfg_.mensagemContagem ? cfg_.mensagemContagem(QtdeLidos, QtdeGravados) : MensagemContagem(QtdeLidos, QtdeGravados),
                       ui::Icon::Information);
    }
    if (!r.log.isEmpty() && !entradas_.empty()) {
        shared::openWorkbook(r.log);
        r.logAberto = true;
    }
    return r;
}

}  // namespace imports
