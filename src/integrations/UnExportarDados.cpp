#include "integrations/UnExportarDados.h"
#include "shared/UnDatas.h"

#include "integrations/UnPlanilhaFinanceiroDiaria.h"
#include "integrations/UnPlanilhaItensDiaria.h"
#include "integrations/UnPlanilhaOperacoesDiaria.h"
#include "integrations/UnPlanilhaPessoasDiaria.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstdio>
#include <memory>

namespace integrations {

using platform::db::FieldType;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

const QDateTime kInicioSemExportacao(QDate(1901, 1, 1), QTime(0, 0));

const char* const kSufixosPlanilhaDiaria[4] = {" 1 Pessoas.xls", " 2 Operações Comerciais.xls",
                                               " 3 Produtos das Operações Comerciais.xls",
                                               " 4 Movimentos Financeiros.xls"};

// The name a workbook is written under until the four are whole.
QString temporarioDiario(const QString& caminho)
{
    const QFileInfo info(caminho);
    return info.dir().filePath(QStringLiteral("~") + info.fileName() + QStringLiteral(".novo"));
}

}  // namespace

ParametroExportacao LeParametroExportacao(Transaction& tr)
{
    ParametroExportacao p;
    Rows r = platform::db::firstRow(
        tr, QStringLiteral("select dh_ultima_exportacao, st_exportar_diariamente from tab_parametro order by id_parametro"));
    if (r.eof())
        return p;
    if (!r[0].isNull())
        p.ultimaExportacao = r[0].asDateTime();
    p.diario = r[1].asString() == QLatin1String("S");
    return p;
}

QDateTime InicioExportacao(const QDateTime& ultimaExportacao)
{
    if (!ultimaExportacao.isValid() || ultimaExportacao.date() <= platform::db::zeroDate())
        return kInicioSemExportacao;
    return ultimaExportacao;
}

QString PastaTransferenciaDados(const QString& pastaPrograma)
{
    return platform::joinPath(pastaPrograma, QStringLiteral("Transferência"));
}

QString NomePlanilhaDiaria(const QDate& dia, int passo)
{
    return dia.toString(QStringLiteral("yyyy-MM-dd")) + QString::fromUtf8(kSufixosPlanilhaDiaria[passo]);
}

platform::workbook::CellFormat FormatoValorDiario()
{
    platform::workbook::CellFormat f;
    f.numberFormat = QStringLiteral("#,##0.00##");
    return f;
}

void EscreveCelulaDiaria(platform::workbook::Sheet& folha, int linha, int coluna, CelulaDiaria tipo,
                         const platform::db::Field& campo)
{
    const int l = linha - 1;
    const int c = coluna - 1;
    switch (tipo) {
    case CelulaDiaria::Valor:
        // A null amount reads as zero, as the receiving side expects.
        folha.writeDecimal(l, c, campo.asDecimal(), FormatoValorDiario());
        return;
    case CelulaDiaria::Inteiro:
        folha.writeNumber(l, c, double(campo.asInt64()));
        return;
    default:
        break;
    }
    if (campo.isNull())
        return;
    const FieldType f = campo.info().type;
    const bool data = f == FieldType::Date || f == FieldType::Timestamp;
    switch (tipo) {
    case CelulaDiaria::Data:
        if (campo.asDate() > platform::db::zeroDate())
            folha.writeDate(l, c, campo.asDate());
        return;
    case CelulaDiaria::DataTexto:
        if (campo.asDate() > platform::db::zeroDate())
            folha.writeText(l, c, campo.asDate().toString(QStringLiteral("dd/MM/yyyy")));
        return;
    case CelulaDiaria::DataHoraTexto:
        if (campo.asDate() > platform::db::zeroDate())
            folha.writeText(l, c, campo.asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        return;
    case CelulaDiaria::Apostrofo:
        folha.writeText(l, c, campo.asString());
        return;
    default:
        break;
    }
    // Texto: integers as the numbers they are, fixed-point with the comma.
    if (f == FieldType::SmallInt || f == FieldType::Integer || f == FieldType::BigInt
        || (f == FieldType::Numeric && campo.info().scale == 0))
        folha.writeNumber(l, c, double(campo.asInt64()));
    else if (f == FieldType::Numeric || f == FieldType::Float || f == FieldType::Double)
        folha.writeText(l, c, campo.asDecimal().toSql().replace(QLatin1Char('.'), QLatin1Char(',')));
    else if (data)
        folha.writeText(l, c, campo.asDate().toString(QStringLiteral("dd/MM/yyyy")));
    else
        folha.writeText(l, c, campo.asString());
}

PlanilhaDiaria::PlanilhaDiaria(QString caminho) : caminho_(std::move(caminho)) {}

PlanilhaDiaria::~PlanilhaDiaria() { delete writer_; }

platform::workbook::Sheet& PlanilhaDiaria::folha()
{
    if (!writer_) {
        writer_ = new platform::workbook::Writer(caminho_);
        folha_ = &writer_->addSheet();
    }
    return *folha_;
}

void PlanilhaDiaria::fecha()
{
    if (!writer_)
        return;
    folha_->fitColumns();
    writer_->close();
}

QString ListaColunasDiaria(const ColunaDiaria* colunas, int quantas)
{
    QStringList lista;
    for (int i = 0; i < quantas; ++i)
        lista << QLatin1String(colunas[i].expressao);
    return lista.join(QStringLiteral(", "));
}

int EscrevePlanilhaDiaria(Transaction& tr, const QString& sql, const QVariantMap& parametros, const ColunaDiaria* colunas,
                          int quantas, const QString& caminho, const ProgressoPlanilha& progresso,
                          const std::function<void(platform::workbook::Sheet&, int, Rows&)>& resto,
                          const QStringList& titulos)
{
    platform::db::Params p;
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        p.emplace_back(it.key(), it.value());
    PlanilhaDiaria planilha(caminho);
    const int deslocamento = titulos.isEmpty() ? 0 : 1;
    int linhas = 0;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next()) {
        auto& folha = planilha.folha();
        if (linhas == 0) {
            for (int i = 0; i < titulos.size(); ++i)
                folha.writeText(0, i, titulos[i]);
        }
        ++linhas;
        const int linha = linhas + deslocamento;
        for (int i = 0; i < quantas; ++i)
            EscreveCelulaDiaria(folha, linha, i + 1, colunas[i].tipo, r[i]);
        if (resto)
            resto(folha, linha, r);
        if (progresso)
            progresso(linhas);
    }
    planilha.fecha();
    return linhas;
}

ResultadoExportacao ExportaDados(platform::db::Database& database, const FiltroExportacao& filtro, const QDate& hoje,
                                 const QString& pastaPrograma, const ProgressoExportacao& progresso)
{
    ResultadoExportacao resultado;
    const QString pasta = PastaTransferenciaDados(pastaPrograma);
    {
        // One moment for the guard and the four workbooks.
        Transaction leitura(&database, Transaction::EndAction::Rollback);
        leitura.setReadOnlySnapshot(true);
        const ParametroExportacao parametro = LeParametroExportacao(leitura);
        if (parametro.diario
            && platform::db::scalarOr<int>(leitura,
                                           QStringLiteral("select count(*) from mov_nf_comercio where dt_saida_entrada >= :hoje"),
                                           {{QStringLiteral("hoje"), hoje}}, 0)
                   > 0)
            throw ExportacaoRecusada(
                "Exportação não realizada pois já existem Operações Comerciais lançadas após a data atual.");
        if (!QDir().mkpath(pasta))
            throw ExportacaoRecusada(
                (QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());

        using Gera = int (*)(Transaction&, const FiltroExportacao&, const QString&, const ProgressoPlanilha&);
        const std::array<Gera, 4> passos = {GeraPlanilhaPessoas, GeraPlanilhaOperacoesComerciais,
                                            GeraPlanilhaProdutosOperacoes, GeraPlanilhaMovimentosFinanceiros};
        std::array<QString, 4> finais;
        std::array<QString, 4> temporarios;
        for (int i = 0; i < 4; ++i) {
            finais[i] = QDir(pasta).filePath(NomePlanilhaDiaria(hoje, i));
            temporarios[i] = temporarioDiario(finais[i]);
        }
        auto descarta = [&] {
            for (const QString& t : temporarios)
                if (QFileInfo(t).isFile())
                    QFile::remove(t);
        };
        try {
            for (int i = 0; i < 4; ++i) {
                resultado.linhas[i] = passos[i](leitura, filtro, temporarios[i], [&](int linhas) {
                    if (progresso)
                        progresso(i, linhas);
                });
            }
            // All four whole: they take their names together; a step without
            // rows leaves the day's earlier file of that step.
            for (int i = 0; i < 4; ++i) {
                if (resultado.linhas[i] == 0)
                    continue;
                if (std::rename(QFile::encodeName(temporarios[i]).constData(), QFile::encodeName(finais[i]).constData()) != 0)
                    throw ErroExportacaoDados(
                        (QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(finais[i])).toStdString());
            }
        } catch (const ExportacaoRecusada&) {
            descarta();
            throw;
        } catch (const std::exception& erro) {
            descarta();
            throw ErroExportacaoDados(erro.what());
        }
    }

    // The mark: midnight of the run day.
    Transaction marca(&database, Transaction::EndAction::Rollback);
    platform::db::exec(marca, QStringLiteral("update tab_parametro set dh_ultima_exportacao = :dh where id_parametro = 1"),
                       {{QStringLiteral("dh"), QDateTime(hoje, QTime(0, 0))}});
    marca.commit();
    resultado.pasta = pasta;
    return resultado;
}

ParametroExportacao LeParametroExportacaoPrograma()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return LeParametroExportacao(tr);
}

ResultadoExportacao ExportaDadosPrograma(const FiltroExportacao& filtro, const ProgressoExportacao& progresso)
{
    return ExportaDados(shared::mainConnection().IBDezeridi, filtro, shared::hoje(), platform::programFolder(),
                        progresso);
}

}  // namespace integrations
