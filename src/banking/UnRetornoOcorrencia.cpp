#include "banking/UnRetornoOcorrencia.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

QString verificaCabecalhoCobranca400(const QString& linha, const QString& banco, const QString& nome)
{
    if (linha.size() != 400)
        return QStringLiteral("Este arquivo está fora do padrão esperado");
    if (linha.mid(0, 2) != QLatin1String("02"))
        return QStringLiteral("Este arquivo não é de retorno de cobrança ") + nome;
    if (linha.mid(9, 2) != QLatin1String("01"))
        return QStringLiteral("Este arquivo não é de serviço de cobrança ") + nome;
    if (linha.mid(76, 3) != banco)
        return QStringLiteral("Este arquivo não é ") + nome;
    return {};
}

std::optional<TituloRetorno> localizaTitulo400(int idConta, const LinhaRetorno& l, const QString& nossoNumero,
                                               ComparaNossoNumero compara, int& encontrados)
{
    encontrados = 0;
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int id = l.idFinanceiro.toInt();
    if (id != 0 && platform::db::exists(tr,
                                        QStringLiteral("select 1 from MOV_FINANCEIRO where ID_FINANCEIRO = :id and ID_CONTA + 0 = :conta"
                                                       " and ID_TP_MOV_FINANC in (2, 8)"),
                                        {{QStringLiteral("id"), id}, {QStringLiteral("conta"), idConta}})) {
        encontrados = 1;
        return carregaTituloRetorno(tr, id);
    }
    QString chave = nossoNumero.trimmed();
    QString condicao = QStringLiteral("NO_DOC_COBRANCA = :nn");
    if (compara == ComparaNossoNumero::SemSeparadores) {
        condicao = QStringLiteral("replace(replace(NO_DOC_COBRANCA, '-', ''), '/', '') = :nn");
    } else if (compara == ComparaNossoNumero::Digitos) {
        chave.remove(QLatin1Char('-'));
        chave.remove(QLatin1Char('/'));
        while (chave.startsWith(QLatin1Char('0')))
            chave.remove(0, 1);
        condicao = QStringLiteral("trim(leading '0' from replace(replace(NO_DOC_COBRANCA, '-', ''), '/', '')) = :nn");
    }
    if (chave.isEmpty())
        return std::nullopt;
    Rows r = platform::db::open(tr,
                                QStringLiteral("select first 2 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = :conta"
                                               " and ID_TP_MOV_FINANC in (2, 8) and ") +
                                    condicao,
                                {{QStringLiteral("conta"), idConta}, {QStringLiteral("nn"), chave}});
    int achado = 0;
    for (; !r.eof(); r.next()) {
        ++encontrados;
        achado = r["ID_FINANCEIRO"].asInteger();
    }
    if (encontrados != 1)
        return std::nullopt;
    return carregaTituloRetorno(tr, achado);
}

std::optional<TituloRetorno> tituloDaLinha400(ExecucaoRetorno& e, const LinhaRetorno& l, const QString& nossoNumero,
                                              ComparaNossoNumero compara)
{
    int encontrados = 0;
    std::optional<TituloRetorno> t = localizaTitulo400(e.pedido.idConta, l, nossoNumero, compara, encontrados);
    if (!t) {
        e.registra(l, {}, QStringLiteral("ERRO"),
                   encontrados > 1 ? QStringLiteral("Diversos títulos encontrados") : QStringLiteral("Título não encontrado"));
        return std::nullopt;
    }
    e.ids.back() = QString::number(t->idFinanceiro);
    return t;
}

void trataOcorrencia(ExecucaoRetorno& e, const LinhaRetorno& l, TituloRetorno& t, const RegrasOcorrencia& regras)
{
    const auto o = e.ocorrencias.find(codigoOcorrencia(l.comando));
    const QString categoria = o == e.ocorrencias.end() ? QString() : o->second.categoria;
    t.cdRetorno = regras.codigoSemComplemento ? l.comando : l.comando + QLatin1Char('-') + l.complemento;
    QString motivo;
    if (categoria != QLatin1String("A") && categoria != QLatin1String("B") && categoria != QLatin1String("E")) {
        // Only the return code is recorded.
        if (regras.gravaDesconhecida)
            e.unidadeTitulo([&](Transaction& tr) { gravaTituloRetorno(tr, t, false); }, motivo);
        e.registra(l, t.devedor, QStringLiteral("ERRO"), QStringLiteral("Código de Retorno não identificado: ") + regras.codigoDesconhecido);
        return;
    }
    const bool liquida = categoria == QLatin1String("B");
    if (liquida) {
        if (t.baixa) {
            e.registra(l, t.devedor, QStringLiteral("AVISO"), QStringLiteral("Movimento Financeiro já baixado"));
            return;
        }
        if (l.valorOriginal.isZero()) {
            e.registra(l, t.devedor, QStringLiteral("ERRO"), QStringLiteral("Documento não baixado - Valor Zerado"));
            return;
        }
        t.baixa = e.pedido.dataBaixa ? e.pedido.dataBaixa : regras.dataBaixa;
        if (!t.baixa) {
            e.registra(l, t.devedor, QStringLiteral("ERRO"), QStringLiteral("Data da baixa incorreta."));
            return;
        }
        if (regras.exigeGeracao && !l.geracao) {
            e.registra(l, t.devedor, QStringLiteral("ERRO"), QStringLiteral("Data do arquivo de retorno incorreta."));
            return;
        }
        if (regras.liquidacao)
            regras.liquidacao(t, l);
        else
            liquidacaoPadrao(t, l);
        if (regras.tarifaNoCredito) {
            try {
                verificaTarifaBanco(l);
            } catch (const RecusaTitulo& r) {
                e.registra(l, t.devedor, QStringLiteral("ERRO"), QString::fromStdString(r.what()));
                return;
            }
            if (!t.extrato && !t.manterExtrato)
                t.extrato = l.credito ? l.credito : t.baixa;
        }
    } else if (regras.exigeGeracao && !l.geracao) {
        e.registra(l, t.devedor, QStringLiteral("ERRO"), QStringLiteral("Data do retorno incorreta"));
        return;
    }
    // A date of zeros leaves the return date as it was.
    if (l.geracao)
        t.dtRetorno = l.geracao;
    t.gerarArquivo = categoria == QLatin1String("E") ? QStringLiteral("S") : QStringLiteral("N");
    const bool ok = e.unidadeTitulo(
        [&](Transaction& tr) {
            e.gravaTitulo(tr, t, liquida);
            if (liquida && regras.tarifaNoCredito)
                e.creditaLiquidacao(tr, t.idFinanceiro, l, regras.dataCredito ? regras.dataCredito : l.credito);
            else if (liquida)
                e.depoisDaLiquidacao(tr, t.idFinanceiro, l.valorRecebido, regras.dataCredito);
            else if (categoria == QLatin1String("A") && codigoOcorrencia(l.comando) == regras.codigoDebitoTarifa)
                e.debitaTarifaAviso(tr, t, l, l.credito ? l.credito : l.geracao);
        },
        motivo);
    if (!ok)
        e.registra(l, t.devedor, QStringLiteral("ERRO"), QStringLiteral("Título não alterado: ") + motivo);
    else if (liquida)
        e.registra(l, t.devedor, QStringLiteral("BAIXA"), QStringLiteral("Título Baixado"));
    else if (categoria == QLatin1String("E"))
        e.registra(l, t.devedor, QStringLiteral("ERRO"), QStringLiteral("Existe algum erro que impediu o recebimento"));
    else
        e.registra(l, t.devedor, QStringLiteral("AVISO"), QStringLiteral("Aviso sobre o documento"));
}

void percorreDetalhes400(ExecucaoRetorno& e, const QStringList& linhas,
                         const std::function<LinhaRetorno(const QString&)>& le,
                         const std::function<void(LinhaRetorno&, const QString&)>& trata, QChar tipo)
{
    const int total = static_cast<int>(linhas.size());
    for (int n = 1; n < total; ++n) {
        if (e.pedido.progresso)
            e.pedido.progresso(n, total);
        const QString& linha = linhas[n];
        if (!linha.trimmed().startsWith(tipo))
            continue;
        LinhaRetorno l = le(linha);
        // The line's title, once found, is the summary's: a line whose
        // title is not found adds none (its id may name another title).
        e.ids << QStringLiteral("0");
        if (!l.falha.isEmpty()) {
            e.registra(l, {}, QStringLiteral("ERRO"), QStringLiteral("Linha %1 não pôde ser lida: %2.").arg(n + 1).arg(l.falha));
            continue;
        }
        trata(l, linha);
    }
    if (!e.ids.isEmpty()) {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        e.log << resumoRetorno(tr, e.pedido.idConta, e.ids, e.ocorrencias);
    }
}

void percorreRetorno400(ExecucaoRetorno& e, const QStringList& linhas, const std::function<LinhaRetorno(const QString&)>& le,
                        const std::function<void(LinhaRetorno&, const QString&)>& trata, QChar tipo)
{
    e.ids.clear();
    e.log << cabecalhoLogRetorno(e.pedido.conta, e.pedido.arquivo, e.pedido.hoje);
    percorreDetalhes400(e, linhas, le, trata, tipo);
}

}  // namespace banking
