#include "banking/UnRetornoCaixa240.h"

#include "platform/core/Format.h"
#include "shared/UnCampoFixo.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

QString rcCampo(const QString& linha, int inicio, int largura) { return linha.mid(inicio - 1, largura); }

QString rcDdMmAa(const std::optional<QDate>& d) { return d ? d->toString(QStringLiteral("ddMMyy")) : QString(); }

}  // namespace

bool segmento240(const QString& linha, QChar letra)
{
    return rcCampo(linha, 8, 1) == QLatin1String("3") && rcCampo(linha, 14, 1) == QString(letra);
}

std::optional<int> localizaTituloRetorno(Transaction& tr, int idConta, const LinhaRetorno& l, const std::optional<QDate>& vencto,
                              bool seisPrimeiros, bool porNossoNumero, int nossoNumeroDe)
{
    if (l.idFinanceiro != QLatin1String("0")) {
        Rows r = platform::db::open(tr,
                                    QStringLiteral("select ID_FINANCEIRO from MOV_FINANCEIRO where ID_FINANCEIRO = :id"
                                                   " and ID_CONTA + 0 = :conta"),
                                    {{QStringLiteral("id"), l.idFinanceiro.toInt()}, {QStringLiteral("conta"), idConta}});
        if (!r.eof())
            return r["ID_FINANCEIRO"].asInteger();
    }
    const QString& nosso = l.nossoNumeroBanco.isEmpty() ? l.nossoNumero : l.nossoNumeroBanco;
    if (porNossoNumero && !nosso.isEmpty() && nosso.size() <= 20) {
        platform::db::Params p{{QStringLiteral("conta"), idConta}, {QStringLiteral("nn"), nosso}};
        if (nossoNumeroDe > 0) {
            p.emplace_back(QStringLiteral("de"), nossoNumeroDe);
            p.emplace_back(QStringLiteral("tamanho"), static_cast<int>(nosso.size()));
        }
        Rows r = platform::db::open(tr,
                                    QStringLiteral("select first 2 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = :conta"
                                                   " and ID_TP_MOV_FINANC in (2, 8) and ") +
                                        (nossoNumeroDe > 0 ? QStringLiteral("substring(NO_DOC_COBRANCA from cast(:de as integer) for"
                                                                            " cast(:tamanho as integer)) = cast(:nn as varchar(20))")
                                                           : QStringLiteral("NO_DOC_COBRANCA = :nn")),
                                    p);
        if (!r.eof()) {
            const int id = r["ID_FINANCEIRO"].asInteger();
            r.next();
            if (r.eof())
                return id;
        }
    }
    // A document longer than what is compared (the ten characters the
    // title holds, or their first six) matches none; binding it would be
    // refused as too long.
    if (l.numeroDocumento.isEmpty() || l.numeroDocumento.size() > (seisPrimeiros ? 6 : 10))
        return std::nullopt;
    Rows r = platform::db::open(tr,
                                QStringLiteral("select first 2 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = :conta"
                                               " and DT_VENCTO = :vencto and ID_TP_MOV_FINANC in (2, 8) and ") +
                                    (seisPrimeiros ? QStringLiteral("substring(NO_DOCUMENTO from 1 for 6) = :doc")
                                                   : QStringLiteral("NO_DOCUMENTO = :doc")),
                                {{QStringLiteral("conta"), idConta},
                                 {QStringLiteral("doc"), l.numeroDocumento},
                                 {QStringLiteral("vencto"), vencto.value_or(QDate(1900, 1, 1))}});
    if (r.eof())
        return std::nullopt;
    const int id = r["ID_FINANCEIRO"].asInteger();
    r.next();
    if (!r.eof())
        return std::nullopt;
    return id;
}

void trataPar240(ExecucaoRetorno& e, LinhaRetorno& l, const std::optional<QDate>& vencto, const std::optional<QDate>& ocorrencia,
                 const Regras240& regras)
{
    std::optional<TituloRetorno> t;
    const auto registra = [&](const QString& devedor, const QString& tipo, const QString& msg) {
        if (regras.registra)
            regras.registra(l, t ? &*t : nullptr, devedor, msg);
        else
            e.registra(l, devedor, tipo, msg);
    };
    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        if (const auto id = localizaTituloRetorno(tr, e.pedido.idConta, l, vencto, regras.seisPrimeiros, regras.porNossoNumero,
                                                    regras.nossoNumeroDe))
            t = carregaTituloRetorno(tr, *id);
    }
    if (!t) {
        registra({}, QStringLiteral("ERRO"), QStringLiteral("Título não encontrado: ") + l.nossoNumero);
        return;
    }
    if (!e.ids.isEmpty())
        e.ids.back() = QString::number(t->idFinanceiro);
    const auto o = e.ocorrencias.find(codigoOcorrencia(l.comando));
    const QString categoria = o == e.ocorrencias.end() ? QString() : o->second.categoria;
    if (categoria != QLatin1String("A") && categoria != QLatin1String("B") && categoria != QLatin1String("E")) {
        registra(t->devedor, QStringLiteral("ERRO"), QStringLiteral("Código de Retorno não identificado: ") + l.comando);
        return;
    }
    const bool liquida = categoria == QLatin1String("B");
    t->cdRetorno = l.complemento.isEmpty() ? l.comando : l.comando + QLatin1Char('-') + l.complemento;
    t->dtRetorno = l.geracao;
    QString tipo, obs;
    if (liquida) {
        if (t->baixa) {
            registra(t->devedor, QStringLiteral("AVISO"), QStringLiteral("Movimento Financeiro já baixado"));
            return;
        }
        if (l.valorRecebido <= Decimal()) {
            registra(t->devedor, QStringLiteral("ERRO"), QStringLiteral("Documento não baixado - Valor Zerado"));
            return;
        }
        t->baixa = e.pedido.dataBaixa ? e.pedido.dataBaixa : ocorrencia;
        if (!t->baixa) {
            registra(t->devedor, QStringLiteral("ERRO"), QStringLiteral("Data da baixa incorreta."));
            return;
        }
        if (!t->dtRetorno) {
            registra(t->devedor, QStringLiteral("ERRO"), QStringLiteral("Data do arquivo de retorno incorreta."));
            return;
        }
        const Decimal reducoesAntes = t->outrasReducoes;
        liquidacaoPadrao(*t, l);
        if (regras.tarifaNoCredito) {
            try {
                verificaTarifaBanco(l);
            } catch (const RecusaTitulo& r) {
                registra(t->devedor, QStringLiteral("ERRO"), QString::fromStdString(r.what()));
                return;
            }
            // On the statement the day the bank credits it, as its movement.
            if (l.credito)
                t->extrato = l.credito;
        } else if (regras.creditoLiquidoAbaixo && t->outrasReducoes > reducoesAntes && l.valorLiquido > Decimal()) {
            // Paid below the balance: the settlement is what the bank credited.
            try {
                verificaTarifaBanco(l);
            } catch (const RecusaTitulo& r) {
                registra(t->devedor, QStringLiteral("ERRO"), QString::fromStdString(r.what()));
                return;
            }
        }
        t->gerarArquivo = QStringLiteral("N");
        tipo = QStringLiteral("BAIXA");
        obs = QStringLiteral("Título Baixado");
    } else {
        if (!t->dtRetorno) {
            registra(t->devedor, QStringLiteral("ERRO"),
                     categoria == QLatin1String("A") ? regras.dataRetornoIncorreta : QStringLiteral("Data do arquivo de retorno incorreta."));
            return;
        }
        // An error offers the title again to the next remittance.
        const bool erro = categoria == QLatin1String("E");
        t->gerarArquivo = erro ? QStringLiteral("S") : QStringLiteral("N");
        tipo = erro ? QStringLiteral("ERRO") : QStringLiteral("AVISO");
        obs = erro ? QStringLiteral("Existe algum erro que impediu o recebimento") : regras.avisoDocumento;
    }
    QString motivo;
    const bool ok = e.unidadeTitulo(
        [&](Transaction& tr) {
            e.gravaTitulo(tr, *t, liquida);
            if (liquida && regras.tarifaNoCredito)
                e.creditaLiquidacao(tr, t->idFinanceiro, l, l.credito);
            else if (liquida)
                e.depoisDaLiquidacao(tr, t->idFinanceiro, l.valorRecebido);
            else if (categoria == QLatin1String("A") && codigoOcorrencia(l.comando) == regras.codigoDebitoTarifa)
                e.debitaTarifaAviso(tr, *t, l, l.credito ? l.credito : l.geracao);
        },
        motivo);
    if (!ok)
        registra(t->devedor, QStringLiteral("ERRO"), QStringLiteral("Título não alterado: ") + motivo);
    else
        registra(t->devedor, tipo, obs);
}

QString verificaCabecalhoCaixa240(const QString& linha, const QString& cedente)
{
    if (rcCampo(linha, 1, 8) != QLatin1String("10400000") || rcCampo(linha, 143, 1) != QLatin1String("2") ||
        rcCampo(linha, 164, 3) != QLatin1String("040"))
        return QStringLiteral("Este arquivo não é um retorno válido SIGCB versão 040 da CEF.");
    if (rcCampo(linha, 59, 6).trimmed() != cedente.trimmed())
        return QStringLiteral("Este arquivo não é um retorno do Beneficiário da Conta Corrente informada");
    return {};
}

LinhaRetorno leSegmentosCaixa240(const QString& t, const QString& u, const std::optional<QDate>& dataLote)
{
    LinhaRetorno l;
    LeitorPosicoes pt(t);
    l.comando = pt.texto(16, 2);
    l.nossoNumero = pt.texto(42, 15);
    l.numeroDocumento = pt.texto(59, 11);
    const std::optional<QDate> vencto = pt.data8(74, QStringLiteral("vencimento"));
    l.dataVencto = rcDdMmAa(vencto);
    l.valorOriginal = pt.valor(82, 13, QStringLiteral("valor nominal"));
    l.idFinanceiro = idFinanceiroDaLinha(pt.texto(106, 25));
    l.complemento = t.mid(213, 10).trimmed();
    LeitorPosicoes pu(u);
    valoresSegmentoU240(pu, l);
    l.tarifa = pt.valor(199, 13, QStringLiteral("tarifa/custas"));
    l.liquidacao = pu.data8(138, QStringLiteral("data da ocorrência"));
    l.credito = pu.data8(146, QStringLiteral("data do crédito"));
    l.dataLiquidacao = rcDdMmAa(l.liquidacao);
    l.geracao = dataLote;
    l.dataGeracao = rcDdMmAa(dataLote);
    l.falha = !pt.falha().isEmpty() ? pt.falha() : pu.falha();
    return l;
}

void valoresSegmentoU240(LeitorPosicoes& pu, LinhaRetorno& l)
{
    l.valorJuros = pu.valor(18, 13, QStringLiteral("juros/multa/encargos"));
    l.desconto = pu.valor(33, 13, QStringLiteral("desconto"));
    l.abatimento = pu.valor(48, 13, QStringLiteral("abatimento"));
    l.valorRecebido = pu.valor(78, 13, QStringLiteral("valor pago"));
    l.valorLiquido = pu.valor(93, 13, QStringLiteral("valor líquido"));
}

void datasSegmentoU240(LeitorPosicoes& pu, LinhaRetorno& l)
{
    l.geracao = pu.data8(138, QStringLiteral("data da ocorrência"));
    l.dataGeracao = l.geracao ? l.geracao->toString(QStringLiteral("ddMMyy")) : QString();
    l.liquidacao = l.geracao;
    l.dataLiquidacao = l.dataGeracao;
    l.credito = pu.data8(146, QStringLiteral("data do crédito"));
}

QString falhaPar240(const LinhaRetorno& l, const LeitorPosicoes& pt, const LeitorPosicoes& pu)
{
    if (codigoOcorrencia(l.comando) < 0 && pu.falha().isEmpty())
        return QStringLiteral("código de ocorrência \"%1\" não é um número").arg(l.comando);
    return !pt.falha().isEmpty() ? pt.falha() : pu.falha();
}

void retornoCaixa240(ExecucaoRetorno& e, const QStringList& linhas)
{
    // The header and its beneficiary code were checked before the run
    // (verificaArquivoRetorno).
    e.ids.clear();
    e.log << cabecalhoLogRetorno(e.pedido.conta, e.pedido.arquivo, e.pedido.hoje);
    std::optional<QDate> dataLote;
    QString dataLoteFalha;
    int linhaT = -1;  // the segment T still waiting for its U
    const auto semU = [&] {
        if (linhaT < 0)
            return;
        LinhaRetorno l = leSegmentosCaixa240(linhas[linhaT], QString(), dataLote);
        l.falha.clear();
        e.registra(l, {}, QStringLiteral("ERRO"),
                   QStringLiteral("Linha %1: segmento T sem o segmento U que o completa.").arg(linhaT + 1));
        linhaT = -1;
    };
    const int total = static_cast<int>(linhas.size());
    for (int n = 0; n < total; ++n) {
        if (e.pedido.progresso)
            e.pedido.progresso(n, total);
        const QString& linha = linhas[n];
        if (rcCampo(linha, 8, 1) == QLatin1String("1") && rcCampo(linha, 9, 1) == QLatin1String("T")) {
            LeitorPosicoes p(linha);
            dataLote = p.data8(192, QStringLiteral("data de gravação"));
            continue;
        }
        if (segmento240(linha, QLatin1Char('T'))) {
            semU();
            linhaT = n;
            continue;
        }
        if (!segmento240(linha, QLatin1Char('U'))) {
            // Headers, trailers and other segments: only a U completes a T.
            if (rcCampo(linha, 8, 1) != QLatin1String("3"))
                semU();
            continue;
        }
        if (linhaT < 0)
            continue;
        LinhaRetorno l = leSegmentosCaixa240(linhas[linhaT], linha, dataLote);
        const int primeira = linhaT;
        linhaT = -1;
        const std::optional<QDate> vencto = LeitorPosicoes(linhas[primeira]).data8(74, {});
        // The title found is the summary's (trataPar240).
        e.ids << QStringLiteral("0");
        if (!l.falha.isEmpty()) {
            e.registra(l, {}, QStringLiteral("ERRO"),
                       QStringLiteral("Linhas %1 e %2 não puderam ser lidas: %3.").arg(primeira + 1).arg(n + 1).arg(l.falha));
            continue;
        }
        Regras240 regras;
        regras.tarifaNoCredito = true;
        regras.codigoDebitoTarifa = 28;
        trataPar240(e, l, vencto, l.liquidacao, regras);
    }
    semU();
    if (!e.ids.isEmpty()) {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        e.log << resumoRetorno(tr, e.pedido.idConta, e.ids, e.ocorrencias);
    }
}

QStringList cabecalhoLogProprio(const QString& arquivo, const QDate& hoje)
{
    QString colunas(147, QLatin1Char(' '));
    const std::pair<int, const char*> titulos[] = {{1, "Devedor"},      {54, "Valor"},       {63, "Data do vencto"},
                                                   {81, "Nº documento"}, {103, "Valor Pago"}, {118, "Data Ocorrência"},
                                                   {137, "Ocorrências"}};
    for (const auto& [coluna, titulo] : titulos) {
        const QString t = QString::fromUtf8(titulo);
        colunas.replace(coluna - 1, t.size(), t);
    }
    return {QStringLiteral("Arquivo de retorno"), QString(),
            QStringLiteral("Data: ") + hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("      Arquivo: ") + arquivo,
            QString(), QString(), colunas};
}

QString linhaLogPar240(const LinhaRetorno& l, const QString& devedor, const QString& mensagem, const TituloRetorno* titulo)
{
    const QString formato = QStringLiteral("##,###,###,##0.00");
    const QString pago = platform::formatFloat(l.valorRecebido, formato);
    const QString data = CompletaEspacosDireitaTexto(l.geracao ? l.geracao->toString(QStringLiteral("dd/MM/yyyy")) : QString(), 10);
    const QString valor = titulo ? platform::formatFloat(titulo->vlBaixa, formato) : pago;
    const QString dia = titulo ? CompletaEspacosDireitaTexto(titulo->vencto.toString(QStringLiteral("dd/MM/yyyy")), 10) : data;
    return CompletaEspacosDireitaTexto(devedor.left(40), 40) + CompletaEspacosEsquerda(valor, 18) + QString(4, QLatin1Char(' ')) +
           dia + QString(8, QLatin1Char(' ')) + CompletaEspacosDireitaTexto(l.nossoNumero, 21) + QLatin1Char(' ') +
           (pago.size() >= 10 ? pago : CompletaEspacosEsquerda(pago, 10)) + QString(5, QLatin1Char(' ')) + data +
           QString(9, QLatin1Char(' ')) + mensagem;
}

void percorrePares240(ExecucaoRetorno& e, const QStringList& linhas,
                      const std::function<LinhaRetorno(const QString& t, const QString& u)>& le, int inicioVencto, Regras240 regras)
{
    regras.registra = [&e, comTitulo = regras.logDoTitulo](const LinhaRetorno& l, const TituloRetorno* titulo, const QString& devedor,
                                                           const QString& mensagem) {
        e.log << linhaLogPar240(l, devedor, mensagem, comTitulo ? titulo : nullptr);
    };
    const int total = static_cast<int>(linhas.size());
    for (int n = 0; n < total; ++n) {
        if (e.pedido.progresso)
            e.pedido.progresso(n, total);
        if (!segmento240(linhas[n], QLatin1Char('T')))
            continue;
        // Only the segment U right after completes the T.
        if (n + 1 >= total || !segmento240(linhas[n + 1], QLatin1Char('U'))) {
            const LinhaRetorno l = le(linhas[n], QString());
            e.log << linhaLogPar240(l, {}, QStringLiteral("Linha %1: segmento T sem o segmento U que o completa.").arg(n + 1));
            continue;
        }
        LinhaRetorno l = le(linhas[n], linhas[n + 1]);
        ++n;
        if (!l.falha.isEmpty()) {
            e.log << linhaLogPar240(l, {}, QStringLiteral("Linhas %1 e %2 não puderam ser lidas: %3.").arg(n).arg(n + 1).arg(l.falha));
            continue;
        }
        const std::optional<QDate> vencto = LeitorPosicoes(linhas[n - 1]).data8(inicioVencto, {});
        trataPar240(e, l, vencto, l.liquidacao, regras);
    }
}

}  // namespace banking
