// Showing the LCD buffer on Panel1 through OpenGL: one point per lit LCD pixel.
#include <GL/gl.h>
#include <GL/glu.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QScreen>
#include <QtMath>

#include "graphics/lcd.h"
#include "host/pcmain.h"
#include "instrument/state.h"
#include "screens/screens.h"

LcdSurface::LcdSurface(TfrmMain* form) : Form(form) { setSurfaceType(QSurface::OpenGLSurface); }

void LcdSurface::exposeEvent(QExposeEvent*) {
    if (Form) Form->FormPaint();
}

void TfrmMain::FormCreate() {
    // The panel's own native surface: what the drawing goes to.
    LcdWindow = new LcdSurface(this);
    SetupPixelFormat();
    LcdContainer = QWidget::createWindowContainer(LcdWindow, Panel1);
    LcdContainer->setGeometry(0, 0, Panel1->width(), Panel1->height());
    LcdContainer->setFocusPolicy(Qt::NoFocus);
    LcdWindow->create();
    connect(LcdWindow, &QWindow::screenChanged, this, &TfrmMain::FormResize);  // its pixel density may differ

    RenderingContext = new QOpenGLContext;
    RenderingContext->setFormat(LcdWindow->requestedFormat());
    if (!RenderingContext->create()) {
        delete RenderingContext;
        RenderingContext = nullptr;
        ShowFailure("Creating Rendering Context failed.");
    } else if (!RenderingContext->makeCurrent(LcdWindow)) {
        ShowFailure("MakeCurrent of rendering context failed.");
    } else {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ScreenHandler = RunScreen;  // a screen is installed even before the first "&On"
}

void TfrmMain::SetupPixelFormat() {
    // Double-buffered RGBA, 24 colour bits and a 32-bit depth buffer; the window
    // system picks the closest format it has.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(32);
    LcdWindow->setFormat(format);
}

void TfrmMain::ShowFailure(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

bool TfrmMain::MakeLcdCurrent() {
    // Checked before anything else: a surface that is gone would otherwise only look unexposed.
    return RenderingContext && LcdWindow && RenderingContext->makeCurrent(LcdWindow);
}

qreal TfrmMain::LcdPixelScale() const {
    // Device pixels per panel pixel: more than one on a high-density screen.
    return qMax(qreal(1), LcdWindow->devicePixelRatio());
}

void TfrmMain::FormResize() {
    if (!MakeLcdCurrent()) return;
    const int w = Panel1->width();
    const int h = Panel1->height();
    const qreal k = LcdPixelScale();
    // One unit is one panel pixel and y grows downward; with the viewport one pixel
    // low, LCD row y lands on panel row y + 1.
    glViewport(0, -qRound(k), qRound(w * k), qRound(h * k));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, w, h, -1);
    glMatrixMode(GL_MODELVIEW);
}

void TfrmMain::DrawLcdPoints() {
    glLoadIdentity();
    glPointSize(float(qCeil(LcdPixelScale())));  // no gaps at fractional scales
    glDisable(GL_POINT_SMOOTH);
    // Every point goes to the centre of its panel pixel, which no rasteriser can round
    // into a neighbour: column x + 0.5, and row y + 1.5, which the vertical scale
    // of h / (h + 1) panel pixels per unit puts at the coordinate below.
    const float h = float(Panel1->height());
    glBegin(GL_POINTS);
    for (int y = 0; y < LcdHeight; ++y) {
        const float row = (y + 0.5f) * (h + 1) / h - 1;
        for (int x = 0; x < LcdWidth; ++x) {
            const uint8_t index = LcdBuffer[y * LcdWidth + x];
            if (index >= LcdPaletteSize) continue;  // no colour of its own: left black
            const LcdColour& c = LcdPalette[index];
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;  // the cleared surface is already black
            glColor3ub(c.r, c.g, c.b);
            glVertex2f(x + 0.5f, row);
        }
    }
    glEnd();
}

void TfrmMain::RenderLcd() {
    if (!MakeLcdCurrent()) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawLcdPoints();
    glFlush();
}

void TfrmMain::SwapLcdBuffers() {
    if (MakeLcdCurrent() && LcdWindow->isExposed()) RenderingContext->swapBuffers(LcdWindow);
}

void TfrmMain::FormPaint() { RenderLcd(); }  // into the back buffer only: the loop presents

void TfrmMain::FormDestroy() {
    if (RenderingContext) {
        RenderingContext->doneCurrent();
        delete RenderingContext;
        RenderingContext = nullptr;
    }
}
